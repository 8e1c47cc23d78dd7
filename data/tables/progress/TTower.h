#pragma once

#include <string>
#include <vector>

// One tower floor (ids 1-301). Winning floor 300 moves the player to 301, which then stays the
// current floor, so row 301 is fought, rewarded and read for its bonuses again and again.
struct TTower {
    int id = 0;                // floor number
    int type = 0;              // 1 everywhere
    int wave = 0;              // waves of the floor's battle
    int time = 0;              // time limit in seconds of scaled time
    float attackRatio = 0.0f;  // monster attack factor (× the wave's) and trap factor
    float hpRatio = 0.0f;      // monster hp factor (× the wave's)
    int monsterPower = 0;      // power budget of every wave of the floor
    float advExpUp = 0.0f;     // adventure experience × (1 + advExpUp) while this is the floor
    float advGoldUp = 0.0f;    // adventure gold × (1 + advGoldUp) while this is the floor
    std::string rewardArr;     // reward of a win: gold, crystals and hero badges

    // All 301 floors in id order.
    static std::vector<TTower> create();
};
