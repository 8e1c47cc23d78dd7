#pragma once

#include <string>
#include <vector>

// A healing heart that monsters may drop (chosen by TMonsterType::heartDrop). All hearts share
// one pooled unit; only the scale and the healing differ.
struct THeart {
    int id = 0;
    std::string name{};
    float hpRatio = 0;   // healing as a fraction of the hero's maximum hp
    float scale = 0;     // local scale (scale, scale, 1) of the pick-up
    float lifeTime = 0;  // seconds; not read

    static std::vector<THeart> create();
};
