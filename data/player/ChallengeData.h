#pragma once

#include <memory>
#include <vector>

#include "data/player/ItemData.h"

struct TChallenge;
struct TTower;

// One entry of the challenge page (eChallengeType: 1 tower, 2 endless, 3 element). The tower
// entry follows the current floor: the adventure reads its experience and gold bonuses, and a
// tower win grants its reward list.
class ChallengeData : public BaseData {
public:
    int id = 0;
    const TChallenge* tChaData = nullptr;
    const TTower* tTowerData = nullptr;  // tower only: the row of NativeData::towerFloor
    std::vector<ItemDataPtr> rewardList;  // tower only: that floor's reward; empty otherwise

    // The tower entry (id 1) is bound to the current floor at once.
    static std::shared_ptr<ChallengeData> create(int id);
    // Binds the tower entry to NativeData::towerFloor and parses its reward.
    void setTower();
};

using ChallengeDataPtr = std::shared_ptr<ChallengeData>;
