#pragma once

#include <vector>

// What a player level costs and unlocks (levels 1-60).
struct TPlayerLevel {
    int id = 0;               // player level
    int exp = 0;              // experience to the next level (and the experience bar's length)
    int heroMaxLevel = 0;     // highest hero level at this player level
    int equipMaxLevel = 0;    // highest equipment part level at this player level
    int skillLikeCount = 0;   // skills that may be liked at once
    int shopRefreshGold = 0;  // price of a paid refresh of the equipment lottery
    int addGold = 0;          // gold of one gold ad

    // All 60 levels in id order.
    static std::vector<TPlayerLevel> create();
};
