#include "data/tables/progress/TSkillBuy.h"

namespace {

constexpr int kRowCount = 11;

}  // namespace

std::vector<TSkillBuy> TSkillBuy::create() {
    std::vector<TSkillBuy> rows;
    rows.reserve(kRowCount);
    for (int n = 1; n <= kRowCount; ++n) {
        // The first box of the day is free.
        rows.push_back({.id = n, .crystal = n == 1 ? 0 : 10 + 5 * n});
    }
    return rows;
}
