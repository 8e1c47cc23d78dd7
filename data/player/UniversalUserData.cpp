/*
 * Copies a publisher login into the player's account, all or nothing. The texts are first gathered
 * as optionals, and the fields are assigned only after every check has passed.
 */
#include "data/player/UniversalUserData.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/sdk/PublisherSdk.h"

namespace {

std::optional<std::string> asText(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // An integer is written out as its digits, so 12345 becomes "12345"; a fraction, boolean or
    // null falls through and counts as missing.
    if (it->is_number_integer()) return it->dump();
    return std::nullopt;
}

}  // namespace

UniversalUserData::Fill UniversalUserData::CreateData(const engine::PublisherUser& user) {
    const nlohmann::json* taptap = nullptr;
    if (user.authData.is_object())
        if (auto it = user.authData.find("taptap"); it != user.authData.end()) taptap = &*it;
    if (!taptap || !taptap->is_object()) return {"the account has no \"taptap\" authorisation data"};
    auto openId = asText(*taptap, "openid");
    auto name = asText(*taptap, "name");
    auto avatar = asText(*taptap, "avatar");
    auto shortId = asText(user.attributes, "shortId");
    if (!openId || !name || !avatar) return {"the \"taptap\" authorisation data lacks openid, name or avatar as text"};
    if (!shortId) return {"the account has no \"shortId\" as text"};
    // No check follows this point, so a refused login leaves the previous account whole.
    ObjectID = user.objectId;
    OpenID = *openId;
    Nickname = *name;
    AvatarUrl = *avatar;
    ShortID = *shortId;
    // The empty error is what ok() reports as success.
    return {};
}
