#pragma once

#include <memory>
#include <vector>

#include "data/player/ItemData.h"

struct TSign;

// One day of the seven-day sign-in, built once at start-up. The reward list is parsed once and
// reused by every sign-in; its tools are expanded anew each time it is granted.
class SignDayData : public BaseData {
public:
    int day = 0;                       // TSign id
    const TSign* tSignData = nullptr;  // the row of day
    std::vector<ItemDataPtr> itemList; // the row's rewardArr

    static std::shared_ptr<SignDayData> create(int day);
};
