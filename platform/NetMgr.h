#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpClient.h"

// The game's HTTP requests (Game::netMgr). Each request is a task hosted by the timer
// component of the root object (Game::timer), which lives as long as the process: the request
// goes out when it is started, and its completion step runs on the main thread in a later frame.
// Without that host a request is not sent (and that is logged). There is no queue, retry or
// cancellation; every request has the HTTP client's time-out and reply-size cap.
class NetMgr {
public:
    static constexpr float kRequestTimeoutSeconds = 5.0f;

    // Empty when the host setting is empty; such requests are not made.
    std::string serverTimeUrl;  // the game server (setting gameServerUrl) + "/ping/tm"
    std::string whiteListUrl;   // the object store (setting objectStoreUrl) + the white-list file
    std::string realNameUrl;    // the game server + the real-name service's base

    // The parsed server-time reply: the time, or why the reply is unusable.
    struct ServerTimeReply {
        std::optional<std::int64_t> t;
        std::string error;
    };
    // The parsed white-list file: the "TapTap" list (none when the file has no such member),
    // or why the file is unusable.
    struct WhiteListReply {
        bool ok = false;
        std::optional<std::vector<std::string>> tapTap;
        std::string error;
    };

    // Reads the addresses from the settings.
    NetMgr();
    void Init() {}

    // POSTs a JSON text; the outcome is only logged.
    void StartPostRequest(std::string jsonData, std::string apiUrl);
    // Asks the game server for its time; a good reply goes to DataMgr::acceptServerTime.
    void requestServerTime();
    // Fetches the white list into DataMgr::whiteListForDebug.
    void GetWhiteList();

    // A flat JSON object whose "t" is Unix milliseconds as a whole number or a decimal text.
    static ServerTimeReply parseServerTime(std::string_view body);
    // A JSON object of lists of texts.
    static WhiteListReply parseWhiteList(std::string_view body);

private:
    using Send = std::function<void(engine::HttpClient::Done)>;
    using Complete = std::function<void(const engine::HttpResult&)>;
    void startTask(const char* what, Send send, Complete complete);
    // A GET with the 5-second time-out whose completion sees only replies that arrived whole.
    void startGet(const char* what, const std::string& url, Complete onReply);
    // False (logged once per setting) when the address's host setting is empty.
    bool configured(const std::string& url, const char* setting);

    std::set<std::string> unconfiguredLogged_;
};
