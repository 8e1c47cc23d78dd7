#pragma once

#include <vector>

// What it costs to raise a hero from a level to the next (levels 1-70). Level 70 is the highest
// cap; its row exists so that a hero there still has level data.
struct THeroLevel {
    int id = 0;     // hero level
    int price = 0;  // gold
    int badge = 0;  // hero badges (material 301)

    // All 70 levels in id order.
    static std::vector<THeroLevel> create();
};
