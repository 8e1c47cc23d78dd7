#pragma once

#include <vector>

// Placeholder row: the real columns and rows come with the progression tables.
struct TRes {
    int id = 0;

    static std::vector<TRes> create();
};
