/*
 * Runs the hit circle from a clock counted in physics steps, which onInit sets back to zero and
 * fixedUpdate advances before the base step.
 */
#include "battle/bullet/Bullet_105.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"

void Bullet_105::onInit(const BaseDataPtr& payload) {
    Bullet_1::onInit(payload);
    const float span = endColliderTime - beginColliderTime;
    // With the default values the radius grows by 0.5 in 0.5 seconds, so speed is 1. An empty or
    // reversed span gives 0 instead of a division by zero.
    speed = span > 0.0f ? (endColliderRadius - beginColliderRadius) / span : 0.0f;
    if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(coder.get())) circle->setRadius(beginColliderRadius);
    setColliderOn(false);
    nowTime = 0.0f;
}

void Bullet_105::fixedUpdate() {
    const float step = time().fixedDeltaTime();
    nowTime += step;
    // The end is tested first, because a time past the end is also past the beginning and would
    // open the zone again.
    if (nowTime > endColliderTime) setColliderOn(false);
    else if (nowTime > beginColliderTime) setColliderOn(true);
    if (colliderOn())
        if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(coder.get())) circle->setRadius(circle->radius() + speed * step);
    Bullet_1::fixedUpdate();
}

void Bullet_105::readFields(engine::FieldReader& reader) {
    reader.read("beginColliderTime", beginColliderTime);
    reader.read("endColliderTime", endColliderTime);
    reader.read("beginColliderRadius", beginColliderRadius);
    reader.read("endColliderRadius", endColliderRadius);
}
