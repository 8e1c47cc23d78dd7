/*
 * Flies a bullet at a changing speed until it is too far from its start, and offers scale helpers
 * to growing kinds.
 */
#include "battle/bullet/Bullet_1.h"

#include "data/tables/combat/TBullet.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

void Bullet_1::onInit(const BaseDataPtr& payload) {
    BulletUnit::onInit(payload);
    if (data && data->tableData) nowSpeed = info(0);
}

void Bullet_1::fixedUpdate() {
    if (!data || !data->tableData) return;
    // Leaving skips the rest of the step, repeat hits included; a row without the fourth value
    // leaves on its first step.
    if ((position() - data->fromPos).length() >= info(3)) {
        removeSelf();
        return;
    }
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity(data->dir * nowSpeed);
    nowSpeed = nextSpeed(nowSpeed, info(1), info(2), time().fixedDeltaTime());
    // Runs last because it may remove the bullet.
    BulletUnit::fixedUpdate();
}

void Bullet_1::startGrowth(float& nowScale, float& scaleSpeed) {
    if (!data || !data->tableData) return;
    nowScale = other(0);
    const float life = data->tableData->lifeTime;
    // Scale change per second: 1 to 3 over a lifetime of 4 gives 0.5, and without a lifetime the
    // scale stays put.
    scaleSpeed = life > 0.0f ? (other(1) - other(0)) / life : 0.0f;
    object().transform().localScale() = {nowScale, nowScale, 1.0f};
}

void Bullet_1::grow(float& nowScale, float scaleSpeed) {
    nowScale += scaleSpeed * time().fixedDeltaTime();
    object().transform().localScale() = {nowScale, nowScale, 1.0f};
}
