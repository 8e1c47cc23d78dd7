#pragma once

#include <optional>
#include <string>
#include <string_view>

// The records of the game's own real-name service: the two request bodies and the reply.

enum class ERealNameReqType {
    Check = 0,   // the device's status ("/game/user/idStatus")
    Verify = 1,  // a name and identity-card number ("/game/user/verify")
};

// The game's application id on the service.
inline constexpr std::string_view kRealNameAppId = "thornmarch";

// The body of a status check: {"appid"}.
class CheckRealNameData {
public:
    std::string appid{kRealNameAppId};
    std::string toJson() const;
};

// The body of a verification: {"appid", "name", "card"}, as typed. Personal data: never log it.
class VerifyRealNameData {
public:
    std::string appid{kRealNameAppId};
    std::string name;
    std::string card;
    std::string toJson() const;
};

struct RealNameRead;

// The service's answer. Members the reply leaves out keep 0 or the empty text.
class RealNameRespData {
public:
    int code = 0;
    std::string message;
    int state = 0;
    int adult = 0;
    std::string cid;

    // A verified adult.
    bool passed() const { return state == 0 && adult == 1; }

    // A JSON object whose members, where present, have their kinds (whole numbers, texts).
    static RealNameRead fromJson(std::string_view text);
};

struct [[nodiscard]] RealNameRead {
    std::optional<RealNameRespData> reply;
    std::string error;  // why the text is no reply, when there is none
};
