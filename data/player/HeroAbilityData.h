#pragma once

#include <memory>

#include "app/event/BaseData.h"

struct TAbility;

// One of the four ability lines of the hero layer: entry k of a hero's abilityArr, unlocked at
// TConstant::heroAbilityUnlockLevelArr[k].
class HeroAbilityData : public BaseData {
public:
    int id = 0;     // TAbility id
    int level = 0;  // the hero level that unlocks it
    bool isActive = false;  // the hero has reached that level
    const TAbility* ablityTData = nullptr;

    static std::shared_ptr<HeroAbilityData> create(int id, int level, bool isActive);
    void updateData();  // looks the row up again
};
