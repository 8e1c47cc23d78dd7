#pragma once

#include <string>
#include <vector>

// One adventure chapter (ids 1-24). Tower and endless runs also borrow a chapter row for its map,
// trap groups and monster pools. Rows are built once at start-up and never change.
struct TStage {
    int id = 0;                     // chapter number
    std::string name;               // shown on the adventure page and sent with stage telemetry
    int type = 0;                   // page decoration: 1 first object, 2 second (chapters 13-24)
    int wave = 0;                   // waves of a stage battle and of a quick adventure
    std::string icon;               // chapter picture
    std::string prefab;             // battle map template
    float attackRatio = 0.0f;       // monster attack factor; also the trap factor of a stage run
    float hpRatio = 0.0f;           // monster hp factor
    float goldRatio = 0.0f;         // factor on the gold picked up
    int exp = 0;                    // player experience after a stage battle or a quick adventure
    float stoneDropNum = 0.0f;      // upper bound of the rune stones of one stone drop
    std::string rewardArr;          // first-clear reward, "type,id,count;..."
    std::vector<int> monsterArr;    // normal monsters (TMonster ids)
    std::vector<int> eliteArr;      // elite monsters (TMonster ids)
    int tarpGroupCount = 0;         // trap-group variants "TrapGroup_<id>_<r>"; 0 = no traps
    float goodEquipRate = 0.0f;     // chance that dropped equipment has quality 2 instead of 1

    // All 24 chapters in id order.
    static std::vector<TStage> create();
};
