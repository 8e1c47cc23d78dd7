#pragma once

#include <string>

namespace engine {
struct PublisherUser;
}  // namespace engine

// The player's publisher account (DataMgr::universalUserData): made empty by the player data's
// start-up and filled by each successful publisher login; never cleared, never saved. Read by
// telemetry, the publisher ad request, the gift-code request and the screens that show the
// player (the avatar through NetMgr::SetAvatarSprite). Main thread only.
class UniversalUserData {
public:
    std::string ObjectID;
    std::string OpenID;
    std::string ShortID;
    std::string Nickname;
    std::string AvatarUrl;

    struct [[nodiscard]] Fill {
        std::string error;  // empty when the account was filled
        bool ok() const { return error.empty(); }
    };
    // Fills the account from a publisher user: the object id, the attribute "shortId" and the
    // "taptap" authorisation data ("openid", "name", "avatar"). Each value is taken as text (a
    // number gives its decimal text); when one is missing or of another kind nothing changes.
    Fill CreateData(const engine::PublisherUser& user);
};
