#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/player/ItemData.h"

// A granted batch for the reward and result layers: a title and the items in grant order. The
// items are already in the save record; showing them grants nothing. A battle's result also
// carries the win flag in bValue and the time-over flag in iValue.
class RewardData : public BaseData {
public:
    std::vector<ItemDataPtr> rewardList;
    std::string title;

    static std::shared_ptr<RewardData> create(std::string title, std::vector<ItemDataPtr> list);
};

using RewardDataPtr = std::shared_ptr<RewardData>;
