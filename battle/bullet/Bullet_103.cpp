#include "battle/bullet/Bullet_103.h"

#include "data/tables/combat/TBullet.h"
#include "engine/core/Time.h"

void Bullet_103::onInit(const BaseDataPtr& payload) {
    Bullet_1::onInit(payload);
    if (!data || !data->tableData) return;
    nowScale = other(0);
    const float life = data->tableData->lifeTime;
    scaleSpeed = life > 0.0f ? (other(1) - other(0)) / life : 0.0f;
    object().transform().localScale = {nowScale, nowScale, 1.0f};
}

void Bullet_103::fixedUpdate() {
    if (!data || !data->tableData) return;
    nowScale += scaleSpeed * time().fixedDeltaTime();
    object().transform().localScale = {nowScale, nowScale, 1.0f};
    Bullet_1::fixedUpdate();
}
