/*
 * Runs a healing heart from its pop-out to the moment the hero takes it. Contact and collection
 * are kept apart: the trigger callbacks record contact in inCollect_, and tryCollect decides
 * whether the hero can take the heart now. fixedUpdate repeats that question while contact lasts,
 * before any pop-out movement.
 */
#include "battle/pickup/HeartUnit.h"

#include "battle/fighter/HeroUnit.h"
#include "battle/pickup/PickupFlight.h"
#include "battle/scene/GameScene.h"
#include "data/tables/combat/THeart.h"
#include "engine/anim/Animation.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"

void HeartUnit::onCreate(const BaseDataPtr& payload) {
    BaseUnit::onCreate(payload);
    body = object().getComponent<engine::Rigidbody2D>();
}

void HeartUnit::onInit(const BaseDataPtr& payload) {
    data = std::dynamic_pointer_cast<HeartData>(payload);
    inCollect_ = false;
    if (engine::Animation* a = ani.get()) a->play();
    isBlink = false;
    isFlyToPos = false;
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({});
    // Set on every init, since a pooled heart may still carry another row's scale; without a row
    // it is drawn at 1.
    const float scale = data && data->tHeartData ? data->tHeartData->scale : 1.0f;
    object().transform().localScale() = {scale, scale, 1.0f};
}

void HeartUnit::onRemove() {
    inCollect_ = false;
    BaseUnit::onRemove();
}

void HeartUnit::flyToPos(engine::Vec3 pos) {
    isFlyToPos = true;
    toPos = PickupFlight::startPopOut(*this, pos);
}

void HeartUnit::fixedUpdate() {
    // Lying under a hero that was down when it arrived: collected once the hero stands again.
    if (inCollect_ && tryCollect()) return;
    if (isFlyToPos) isFlyToPos = PickupFlight::stepPopOut(object(), body.get(), toPos);
}

void HeartUnit::onTriggerEnter(engine::Collider* other) {
    if (!PickupFlight::isHeroCollect(other)) return;
    // Set before the try, so that a refused heart keeps its contact and fixedUpdate can ask again.
    inCollect_ = true;
    tryCollect();
}

void HeartUnit::onTriggerExit(engine::Collider* other) {
    if (PickupFlight::isHeroCollect(other)) inCollect_ = false;
}

// A refusal leaves inCollect_ as it was. On success the flag is cleared first, then the hero reads
// the heart, and only then does the scene pool it.
bool HeartUnit::tryCollect() {
    HeroUnit* hero = PickupFlight::collectingHero();
    GameScene* scene = GameScene::current();
    if (!hero || !scene || !object().activeSelf()) return false;
    inCollect_ = false;
    hero->collectHeart(*this);
    scene->removeHeart(this);
    return true;
}

void HeartUnit::readFields(engine::FieldReader& reader) { reader.part("ani", ani); }
