#pragma once

#include <string>
#include <vector>

// An ability ball that a killed elite may drop; the hero gains abilityId for a while on pick-up.
struct TDropBall {
    int id = 0;
    int abilityId = 0;   // TAbility id
    std::string prefab{};  // template of the ball's pooled unit

    static std::vector<TDropBall> create();
};
