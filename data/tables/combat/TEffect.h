#pragma once

#include <string>
#include <vector>

// A timed visual effect. Spawners give the position and scale; the row gives how long it lasts
// and whether it stays on the unit it belongs to.
struct TEffect {
    int id = 0;
    float lifeTime = 0;  // seconds of scaled time
    std::string prefab{};  // "effect_" + id
    bool isFollow = false;

    static std::vector<TEffect> create();
};
