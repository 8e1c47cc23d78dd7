#include "battle/bullet/Bullet_1.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

void Bullet_1::onInit(const BaseDataPtr& payload) {
    BulletUnit::onInit(payload);
    if (data && data->tableData) nowSpeed = info(0);
}

void Bullet_1::fixedUpdate() {
    if (!data || !data->tableData) return;
    if ((position() - data->fromPos).length() >= info(3)) {
        removeSelf();
        return;
    }
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity(data->dir * nowSpeed);
    nowSpeed = nextSpeed(nowSpeed, info(1), info(2), time().fixedDeltaTime());
    BulletUnit::fixedUpdate();
}
