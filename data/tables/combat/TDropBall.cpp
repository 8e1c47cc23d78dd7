/*
 * Builds the three drop-ball rows, giving ids 1 to 3 the abilities 100 to 102.
 */
#include "data/tables/combat/TDropBall.h"

std::vector<TDropBall> TDropBall::create() {
    return {
        {.id = 1, .abilityId = 100, .prefab = "Ball_1"},
        {.id = 2, .abilityId = 101, .prefab = "Ball_2"},
        {.id = 3, .abilityId = 102, .prefab = "Ball_3"},
    };
}
