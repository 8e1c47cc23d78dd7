#pragma once

#include <vector>

// Placeholder row: the real columns and rows come with the progression tables.
struct THeroLevel {
    int id = 0;

    static std::vector<THeroLevel> create();
};
