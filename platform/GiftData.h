#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/event/BaseData.h"
#include "data/player/RewardData.h"

// A redeemed gift code: the gift-code service's success reply, the payload of
// giftExchangeSuccess. The reply has been checked whole before anything is granted.
class GiftData : public BaseData {
public:
    // The most of one thing a single entry may grant; larger amounts are skipped.
    static constexpr std::int64_t kMaxNumber = 1'000'000;

    struct Entry {
        std::string name;
        std::int64_t number = 0;
    };

    // The reply as received.
    nlohmann::json giftDict;

    struct [[nodiscard]] Read {
        std::shared_ptr<GiftData> gift;
        std::string error;  // why the reply is unusable, when there is no gift
    };
    // A JSON object whose "content" is a list of {"name": text, "number": whole number, as a
    // number or a decimal text}; anything else is refused whole.
    static Read fromReply(std::string_view text);

    // Grants the gift into the save record, entry by entry in order, and returns what was
    // granted, titled text 35. Entries with a number of 0 or less, or above kMaxNumber, are
    // skipped with an error in the log; names the game does not know are skipped quietly. Then
    // getReward is sent. Only the first call grants; later calls return the same reward.
    RewardDataPtr GenRewardData();
    bool granted() const { return reward_ != nullptr; }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    RewardDataPtr reward_;
};

using GiftDataPtr = std::shared_ptr<GiftData>;
