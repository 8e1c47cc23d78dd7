#include "data/tables/progress/TSkillExp.h"

namespace {

constexpr int kRowCount = 31;

}  // namespace

std::vector<TSkillExp> TSkillExp::create() {
    std::vector<TSkillExp> rows;
    rows.reserve(kRowCount);
    for (int k = 1; k <= kRowCount; ++k) {
        // +5% per level; one float division gives the float nearest the exact value.
        rows.push_back({.id = k, .exp = 3 * k, .damageRatio = static_cast<float>(k) / 20.0f});
    }
    return rows;
}
