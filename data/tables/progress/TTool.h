#pragma once

#include <vector>

// Placeholder row: the real columns and rows come with the progression tables.
struct TTool {
    int id = 0;

    static std::vector<TTool> create();
};
