/*
 * Computes 100 price rows; a lock costs three times the enchant price, from 100 and 300 up to 1090
 * and 3270.
 */
#include "data/tables/progress/TPrice.h"

namespace {

constexpr int kRowCount = 100;

}  // namespace

std::vector<TPrice> TPrice::create() {
    std::vector<TPrice> rows;
    rows.reserve(kRowCount);
    for (int k = 1; k <= kRowCount; ++k) {
        const int enchant = 90 + 10 * k;
        rows.push_back({.id = k, .enchantPrice = enchant, .lockPrice = 3 * enchant});
    }
    return rows;
}
