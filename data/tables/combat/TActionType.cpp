/*
 * Supplies the fixed table that gives an action kind its animation, in which idle and run loop and
 * the rest don't.
 */
#include "data/tables/combat/TActionType.h"

std::vector<TActionType> TActionType::create() {
    return {
        {.id = 1, .name = "等待", .ani = "idle", .isLoop = true},
        {.id = 2, .name = "攻击", .ani = "attack", .isLoop = false},
        {.id = 3, .name = "跑动", .ani = "run", .isLoop = true},
        {.id = 4, .name = "死亡", .ani = "die", .isLoop = false},
        {.id = 5, .name = "逃跑", .ani = "escape", .isLoop = false},
    };
}
