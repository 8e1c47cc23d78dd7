/*
 * Builds the three heart rows; a higher id heals more and is drawn larger.
 */
#include "data/tables/combat/THeart.h"

std::vector<THeart> THeart::create() {
    return {
        {.id = 1, .name = "小红心", .hpRatio = 0.05f, .scale = 0.7f, .lifeTime = 20},
        {.id = 2, .name = "大红心", .hpRatio = 0.1f, .scale = 1, .lifeTime = 20},
        {.id = 3, .name = "超红心", .hpRatio = 0.2f, .scale = 1.4f, .lifeTime = 20},
    };
}
