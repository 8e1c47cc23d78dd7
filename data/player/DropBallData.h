#pragma once

#include <memory>

#include "app/event/BaseData.h"

struct TDropBall;

// A buff ball dropped by an elite: drop -> ball unit -> the hero's pick-up.
class DropBallData : public BaseData {
public:
    int id = 0;  // TDropBall id
    const TDropBall* tBallData = nullptr;  // its abilityId and prefab

    static std::shared_ptr<DropBallData> create(int id);
};

using DropBallDataPtr = std::shared_ptr<DropBallData>;
