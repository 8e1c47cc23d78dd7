#pragma once

#include <vector>

// Per skill level (1-31): the orbs to the next level and the skill damage bonus. Skills stop at
// level 30, so row 31 is never reached.
struct TSkillExp {
    int id = 0;                // skill level
    int exp = 0;               // orbs to rise from this level
    float damageRatio = 0.0f;  // skill damage × (1 + damageRatio)

    static std::vector<TSkillExp> create();
};
