/*
 * Builds the effect rows in two passes: a loop gives ids 1 to 50 the common values, then the
 * overrides replace lifetime and follow flag.
 */
#include "data/tables/combat/TEffect.h"

#include <string>

namespace {

constexpr int effectCount = 50;

struct Override {
    int id;
    float lifeTime;
    bool isFollow;
};

// Every effect lasts 1 s and stays where it was placed, except these.
constexpr Override overrides[] = {
    {2, 2, false}, {16, 5, false}, {20, 2.5f, false}, {25, 2, false},
    {30, 0.8f, false}, {35, 11, false}, {50, 1, true},
};

}  // namespace

std::vector<TEffect> TEffect::create() {
    std::vector<TEffect> rows;
    rows.reserve(effectCount);
    for (int id = 1; id <= effectCount; ++id) {
        rows.push_back({.id = id, .lifeTime = 1, .prefab = "effect_" + std::to_string(id), .isFollow = false});
    }
    for (const Override& e : overrides) {
        // Id n sits at index n - 1, so override 50 changes rows[49]; override ids must stay within
        // 1 to effectCount.
        TEffect& row = rows[e.id - 1];
        row.lifeTime = e.lifeTime;
        row.isFollow = e.isFollow;
    }
    return rows;
}
