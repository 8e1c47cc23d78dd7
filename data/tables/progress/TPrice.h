#pragma once

#include <vector>

// Enchant and lock prices (rows 1-100). Built with the other tables; no feature reads it.
struct TPrice {
    int id = 0;
    int enchantPrice = 0;
    int lockPrice = 0;

    static std::vector<TPrice> create();
};
