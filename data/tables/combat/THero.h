#pragma once

#include <string>
#include <vector>

// One of the heroes the player fights with. Attack and hp grow per hero level: the value at
// level L is ceil(attack + attackGrow x (L - 1)) in single precision (likewise hp).
struct THero {
    int id = 0;
    std::string name{};
    float crit = 0;
    float moveSpeed = 0;
    float attackScope = 0;       // targets the nearest monster nearer than this
    int attackEmitter = 0;       // TEmitter id of the plain shot
    int attack = 0;              // at hero level 1
    float attackGrow = 0;
    int hp = 0;                  // at hero level 1
    float hpGrow = 0;
    int skillId = 0;             // TSkill id of the hero's own skill
    int unlockStage = 0;         // locked until the highest reached chapter is at least this
    std::vector<int> abilityArr{};  // TAbility ids, unlocked at TConstant::heroAbilityUnlockLevelArr
    std::vector<int> moveActionArr{};  // TAction ids while attacking on the move is on
    std::vector<int> stopActionArr{};  // TAction ids while it is off
    std::string icon{};
    std::string iconGray{};
    std::string showPrefab{};
    std::string battlePrefab{};

    static std::vector<THero> create();
};
