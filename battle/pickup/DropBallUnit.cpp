/*
 * Takes a dropped ball from its pop-out to its collection. The trigger callbacks keep inCollect_
 * and try to collect on entry; fixedUpdate tries again in each step while the flag stands. A
 * successful try gives the ball back to its pool through the scene.
 */
#include "battle/pickup/DropBallUnit.h"

#include "battle/fighter/HeroUnit.h"
#include "battle/pickup/PickupFlight.h"
#include "battle/scene/GameScene.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"

void DropBallUnit::onCreate(const BaseDataPtr& payload) {
    BaseUnit::onCreate(payload);
    body = object().getComponent<engine::Rigidbody2D>();
}

// Balls are pooled, so flags and velocity left from an earlier use are cleared here.
void DropBallUnit::onInit(const BaseDataPtr& payload) {
    data = std::dynamic_pointer_cast<DropBallData>(payload);
    inCollect_ = false;
    isFlyToPos = false;
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({});
}

void DropBallUnit::onRemove() {
    inCollect_ = false;
    BaseUnit::onRemove();
}

void DropBallUnit::flyToPos(engine::Vec3 pos) {
    isFlyToPos = true;
    toPos = PickupFlight::startPopOut(*this, pos);
}

void DropBallUnit::fixedUpdate() {
    // A collected ball is already back in its pool, so the pop-out step must not follow.
    if (inCollect_ && tryCollect()) return;
    if (isFlyToPos) isFlyToPos = PickupFlight::stepPopOut(object(), body.get(), toPos);
}

void DropBallUnit::onTriggerEnter(engine::Collider* other) {
    if (!PickupFlight::isHeroCollect(other)) return;
    inCollect_ = true;
    tryCollect();
}

void DropBallUnit::onTriggerExit(engine::Collider* other) {
    if (PickupFlight::isHeroCollect(other)) inCollect_ = false;
}

bool DropBallUnit::tryCollect() {
    HeroUnit* hero = PickupFlight::collectingHero();
    GameScene* scene = GameScene::current();
    if (!hero || !scene || !object().activeSelf()) return false;
    inCollect_ = false;
    // The hero reads the ball before removal hands it back.
    hero->collectBall(*this);
    scene->removeBall(this);
    return true;
}
