/*
 * Turns a gift-code reply into save record changes in two stages. fromReply checks the whole reply
 * and fills entries_ without touching the record, so a bad last entry cannot leave a gift half
 * granted. GenRewardData then applies the entries, collects an item for each one granted and keeps
 * the result in reward_, which marks the gift as used.
 */
#include "platform/GiftData.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "data/player/DataMgr.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/progress/EResType.h"
#include "data/tables/progress/EServerType.h"
#include "data/tables/progress/TText.h"
#include "engine/core/Log.h"
#include "engine/settings/JsonParse.h"
#include "platform/JsonWholeNumber.h"

namespace {

enum class GiftKind { none, power, gold, crystal, ignoreAds };

// Both spellings of each name act alike.
GiftKind kindOf(const std::string& name) {
    // The match is exact, case included: "gold" is known, while "Gold" falls through to none.
    if (name == "体力" || name == "power") return GiftKind::power;
    if (name == "金币" || name == "gold") return GiftKind::gold;
    if (name == "钻石" || name == "diamond") return GiftKind::crystal;
    if (name == "免广告" || name == "ignoreAds") return GiftKind::ignoreAds;
    return GiftKind::none;
}

}  // namespace

GiftData::Read GiftData::fromReply(std::string_view text) {
    auto parsed = engine::parseJson(text);
    if (!parsed.ok) return {nullptr, "not JSON (" + parsed.error.describe() + ")"};
    if (!parsed.value.is_object()) return {nullptr, "not a JSON object"};
    auto content = parsed.value.find("content");
    if (content == parsed.value.end() || !content->is_array()) return {nullptr, "no \"content\" list"};
    auto gift = std::make_shared<GiftData>();
    for (const auto& entry : *content) {
        // Counts from one: with two entries stored, a fault in the next is reported as "entry 3".
        // This holds because each earlier entry was either stored or ended the read.
        const std::string where = "entry " + std::to_string(gift->entries_.size() + 1);
        if (!entry.is_object()) return {nullptr, where + " is not an object"};
        auto name = entry.find("name");
        auto number = entry.find("number");
        if (name == entry.end() || !name->is_string()) return {nullptr, where + " has no \"name\" text"};
        auto amount = number == entry.end() ? std::nullopt : jsonWholeNumber(*number);
        if (!amount) return {nullptr, where + " has no whole \"number\""};
        gift->entries_.push_back({name->get<std::string>(), *amount});
    }
    // Moved only after the loop, since content and entry point into parsed.value.
    gift->giftDict = std::move(parsed.value);
    return {gift, {}};
}

RewardDataPtr GiftData::GenRewardData() {
    if (reward_) return reward_;
    std::vector<ItemDataPtr> items;
    NativeData* record = Game::dataMgr ? Game::dataMgr->nativeData.get() : nullptr;
    for (const Entry& entry : entries_) {
        if (entry.number <= 0) {
            engine::Log::error("礼包数量配置不能小于等于0");
            continue;
        }
        // The limit is per entry, so two entries of 1000000 both pass. It must come before the
        // cast to int below, which an amount such as 3000000000 would not fit where int has 32
        // bits.
        if (entry.number > kMaxNumber) {
            engine::Log::error("gift code: an amount of " + std::to_string(entry.number) + " is more than a gift may hold; skipped");
            continue;
        }
        const GiftKind kind = kindOf(entry.name);
        // Tested after the amounts, so an unknown name with a number of 0 still logs an error.
        if (kind == GiftKind::none || !record) continue;
        const int number = static_cast<int>(entry.number);
        switch (kind) {
            case GiftKind::power:
                record->changePlayerPower(number, true);
                items.push_back(ItemData::createRes(static_cast<int>(EResType::power), number));
                break;
            case GiftKind::gold:
                // Repeated names are not merged: gold entries of 100 and 50 make two changes and
                // two items.
                record->changePlayerGold(number);
                items.push_back(ItemData::createRes(static_cast<int>(EResType::gold), number));
                break;
            case GiftKind::crystal:
                record->changePlayerCrystal(number);
                items.push_back(ItemData::createRes(static_cast<int>(EResType::crystal), number));
                break;
            case GiftKind::ignoreAds:
                // The service is a switch, so a number of 3 turns it on just as 1 does; the number
                // only reaches the item.
                record->SetPlayerIgnoreAds(true);
                items.push_back(ItemData::createServer(static_cast<int>(EServerType::ignoreAds), number));
                break;
            case GiftKind::none: break;
        }
    }
    reward_ = RewardData::create(RuleHelpers::text(TextId::rewardTitle), std::move(items));
    // Sent after reward_ is set, so a listener that calls GenRewardData again gets this reward and
    // not a second grant.
    if (Game::evnetMgr) Game::evnetMgr->sendEvent(EEvent::getReward, nullptr);
    return reward_;
}
