/*
 * Drops a shot along a straight slanted line from a random point above toPos. onInit fixes the
 * start and direction, and fixedUpdate drives the body until it lands and calls onGround for
 * subclasses. The collider's state doubles as the landed flag, so it has to stay off during the
 * fall.
 */
#include "battle/bullet/Bullet_2.h"

#include "battle/BattleMath.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

void Bullet_2::onInit(const BaseDataPtr& payload) {
    setColliderOn(false);
    BulletUnit::onInit(payload);
    if (!data || !data->tableData) return;
    nowSpeed = info(0);
    auto& random = engine::Random::shared();
    data->height = random.range(info(3), info(4));
    const float offset = random.range(info(5), info(6));
    // With toPos (2, 1), height 6 and offset -1 the shot starts at (1, 7) and heads down to the
    // right.
    data->fromPos = {data->toPos.x + offset, data->toPos.y + data->height, data->toPos.z};
    data->dir = BattleMath::dirTo(data->fromPos, data->toPos);
    object().transform().setPosition(data->fromPos);
    setRotate();
}

void Bullet_2::fixedUpdate() {
    if (!data || !data->tableData) return;
    // An open collider means the landing step has passed, so the shot closes it and leaves without
    // another base step.
    if (colliderOn()) {
        setColliderOn(false);
        removeSelf();
        return;
    }
    engine::Rigidbody2D* b = body.get();
    if (position().y <= data->toPos.y) {
        // A step can carry the shot below the point, so it is set back onto it and stopped before
        // the collider opens.
        object().transform().setPosition(data->toPos);
        if (b) b->setVelocity({});
        setColliderOn(true);
        onGround();
    } else {
        if (b) b->setVelocity(data->dir * nowSpeed);
        nowSpeed = nextSpeed(nowSpeed, info(1), info(2), time().fixedDeltaTime());
    }
    BulletUnit::fixedUpdate();
}
