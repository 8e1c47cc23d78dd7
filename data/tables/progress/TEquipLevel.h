#pragma once

#include <vector>

// What it costs to raise an equipment part from a level (levels 0-70; parts start at 0).
struct TEquipLevel {
    int id = 0;     // part level
    int gold = 0;
    int scoll = 0;  // rune stones of the part

    // Levels 0 to 70 in id order.
    static std::vector<TEquipLevel> create();
};
