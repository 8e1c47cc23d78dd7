/*
 * Grows ahead of the base physics step and, before Bullet_1 ends the bullet, spawns the emitter
 * from other(2), the value after the two scales.
 */
#include "battle/bullet/Bullet_108.h"

void Bullet_108::onInit(const BaseDataPtr& payload) {
    Bullet_1::onInit(payload);
    startGrowth(nowScale, scaleSpeed);
}

void Bullet_108::fixedUpdate() {
    if (!data || !data->tableData) return;
    grow(nowScale, scaleSpeed);
    Bullet_1::fixedUpdate();
}

void Bullet_108::onLifeEnd() {
    spawnFollowUp(other(2));
    Bullet_1::onLifeEnd();
}
