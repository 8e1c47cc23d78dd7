/*
 * Builds the three class rows; an elite's {2, 0.1f, 1, 1} means a 10% chance of one heart 2.
 */
#include "data/tables/combat/TMonsterType.h"

std::vector<TMonsterType> TMonsterType::create() {
    return {
        {.id = 1, .name = "普通", .heartDrop = {{1, 0.05f, 1, 1}, {2, 0.01f, 1, 1}}},
        {.id = 2, .name = "精英", .heartDrop = {{1, 0.5f, 1, 1}, {2, 0.1f, 1, 1}, {3, 0.01f, 1, 1}}},
        {.id = 3, .name = "首领", .heartDrop = {{1, 1, 1, 1}, {2, 0.2f, 1, 1}, {3, 0.1f, 1, 1}}},
    };
}
