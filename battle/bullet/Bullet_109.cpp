/*
 * Spawns ahead of the base removal; without a record or row nothing is spawned.
 */
#include "battle/bullet/Bullet_109.h"

void Bullet_109::onRemove() {
    if (data && data->tableData) spawnFollowUp(other(0));
    Bullet_1::onRemove();
}
