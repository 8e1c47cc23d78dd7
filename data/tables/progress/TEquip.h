#pragma once

#include <string>
#include <vector>

// One piece of equipment (36 rows, six per part). id = type × 10000 + part × 1000 + 100 + index.
struct TEquip {
    int id = 0;
    std::string name;
    int type = 0;                 // EEquipType
    int part = 0;                 // EEquipPart: the slot it is worn in and whose level it uses
    int index = 0;                // 1-6 within the part
    int unLockStage = 0;          // in the equipment pool and the lottery once maxStage reaches it
    std::string icon;
    std::vector<int> abilityArr;  // six TAbility ids; entry j is granted from quality j + 2 on
    std::string skill;            // bonus text of the item's second skill variant

    // All 36 pieces in id order.
    static std::vector<TEquip> create();
};
