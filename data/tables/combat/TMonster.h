#pragma once

#include <string>
#include <vector>

// A monster or treasure chest. attack and hp are base values that the run's factors multiply
// (rounded up); prefab is always "Monster_" + id.
struct TMonster {
    int id = 0;
    std::string name{};          // designer label; not read
    int type = 0;              // EMonsterType: 1 normal, 2 elite, 3 boss (unused)
    std::vector<int> miniType{};  // {1, n}: drops n crystals; {0}: none
    int power = 0;             // cost against a wave's power budget
    int attack = 0;
    float crit = 0;
    int hp = 0;
    float defense = 0;         // fraction of each hit's damage removed
    float moveSpeed = 0;
    float attackScope = 0;     // attacks when its aim point is at most this far
    int gold = 0;              // one-gold coins dropped on death
    std::string prefab{};
    std::vector<int> actionArr{};  // TAction ids in priority order: die, attack (or escape), run, idle

    static std::vector<TMonster> create();
};
