/*
 * Keeps the growth state in nowScale and scaleSpeed, handing both to startGrowth at launch and to
 * grow ahead of the base physics step.
 */
#include "battle/bullet/Bullet_103.h"

void Bullet_103::onInit(const BaseDataPtr& payload) {
    Bullet_1::onInit(payload);
    startGrowth(nowScale, scaleSpeed);
}

void Bullet_103::fixedUpdate() {
    if (!data || !data->tableData) return;
    grow(nowScale, scaleSpeed);
    Bullet_1::fixedUpdate();
}
