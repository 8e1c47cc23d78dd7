/*
 * Lists base and per-level values; quality 7 attack at part level 70 is 40 + 70 × 12 = 880.
 */
#include "data/tables/progress/TEquipType.h"

std::vector<TEquipType> TEquipType::create() {
    return {
        {.id = 1, .name = "攻击", .mainArr = {10, 15, 20, 25, 30, 35, 40}, .mainUpArr = {5, 6, 7, 8, 9, 10, 12}},
        {.id = 2, .name = "生命", .mainArr = {50, 75, 100, 125, 150, 175, 200}, .mainUpArr = {25, 30, 35, 40, 45, 50, 60}},
    };
}
