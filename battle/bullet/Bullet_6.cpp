/*
 * Splits a lob into a ground point moving evenly along a straight line and a height following a
 * parabola, and joins them in the body's velocity. onInit scales the flight to the distance and
 * makes the shadow; fixedUpdate advances both parts and, when the flight time is up, opens the
 * collider and calls onGround. An open collider marks the landed bullet for removal in the next
 * step.
 */
#include "battle/bullet/Bullet_6.h"

#include <algorithm>

#include "app/Game.h"
#include "app/Root.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kShadowOrder = -20;

}  // namespace

void Bullet_6::onInit(const BaseDataPtr& payload) {
    setColliderOn(false);
    BulletUnit::onInit(payload);
    nowTime = 0.0f;
    bulletHeight = 0.0f;
    if (!data || !data->tableData) return;
    const float reference = info(0);
    groundDistance_ = (data->toPos - data->fromPos).length();
    // With a reference of 10, a time of 1 there and a least time of 0.8, a throw of 12 takes 1.2
    // seconds, while one of 5 would take 0.5 and is raised to 0.8. A reference of 0 leaves just
    // the least time; the apex follows the same rule.
    flightTime_ = std::max(reference > 0.0f ? groundDistance_ * info(3) / reference : 0.0f, info(1));
    apexHeight_ = std::max(reference > 0.0f ? groundDistance_ * info(4) / reference : 0.0f, info(2));
    projectionPos = data->fromPos;
    dropProjection();
    // Hung under the game's root rather than the bullet, so the shadow does not inherit the
    // bullet's height. That is also why dropProjection has to destroy it separately.
    engine::Object* shadow = engine::Object::create("projectionObj", Game::root ? &Game::root->object() : nullptr);
    auto* sprite = shadow->addComponent<engine::SpriteRenderer>();
    sprite->setSprite("bullet_shadow");
    sprite->setSortOrder(kShadowOrder);
    shadow->transform().setPosition(projectionPos);
    projection = shadow;
}

void Bullet_6::fixedUpdate() {
    if (!data || !data->tableData) return;
    if (colliderOn()) {
        setColliderOn(false);
        removeSelf();
        return;
    }
    const float step = time().fixedDeltaTime();
    const float t = nowTime;
    const float T = flightTime_;
    // The ground point stops at the target point, which it reaches at T.
    const float travelled = (projectionPos - data->fromPos).length();
    // A distance of 5 in 0.5 seconds advances 0.2 per step of 0.02, cut to what is left at the
    // end. A flight time of 0 covers the whole distance at once.
    const float advance = std::min(T > 0.0f ? groundDistance_ / T * step : groundDistance_, groundDistance_ - travelled);
    projectionPos = projectionPos + engine::Vec3(data->dir * std::max(advance, 0.0f));
    // Slope of a parabola that is 0 at both ends and apexHeight_ in the middle: for apex 2 and T 1
    // it is 8 at the start, 0 at half time and -8 at the end.
    const float vy = T > 0.0f ? (8.0f * apexHeight_ / (T * T)) * (T * 0.5f - t) : 0.0f;
    bulletHeight += vy * step;
    const engine::Vec3 drawn{projectionPos.x, projectionPos.y + bulletHeight, projectionPos.z};
    // Aims from the body's actual position to the drawn point, so a deviation is made up in the
    // next step instead of adding up.
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity((drawn - position()).xy() * (1.0f / step));
    if (engine::Transform* shadow = projectionTransform()) shadow->setPosition(projectionPos);
    nowTime += step;
    if (t >= T) {
        setColliderOn(true);
        onGround();
    }
    BulletUnit::fixedUpdate();
}

void Bullet_6::onRemove() {
    dropProjection();
    BulletUnit::onRemove();
}

void Bullet_6::dropProjection() {
    if (engine::Object* shadow = projection.get()) shadow->destroy();
    projection.reset();
}
