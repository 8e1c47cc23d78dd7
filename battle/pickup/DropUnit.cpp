/*
 * Moves an item drop in two flights, both driven by the rigidbody's velocity from fixedUpdate. The
 * scene starts the pop-out when a monster dies and the flight to the hero from pickAllDrop; the
 * second flight takes precedence over the first. It ends in stepToHero, which takes the drop off
 * the field.
 */
#include "battle/pickup/DropUnit.h"

#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "app/res/ResMgr.h"
#include "app/tags/TAudio.h"
#include "app/unit/UnitMgr.h"
#include "app/util/DataTool.h"
#include "battle/fighter/HeroUnit.h"
#include "battle/pickup/PickupFlight.h"
#include "battle/scene/GameScene.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

void DropUnit::onCreate(const BaseDataPtr& payload) {
    BaseUnit::onCreate(payload);
    body = object().getComponent<engine::Rigidbody2D>();
}

// Drops are pooled, so the state of the last flight goes first: a leftover isFlyHero would send
// fixedUpdate into stepToHero and the pop-out would never run.
void DropUnit::onInit(const BaseDataPtr& payload) {
    data = std::dynamic_pointer_cast<ItemData>(payload);
    isFlyHero = false;
    isFlyToPos = false;
    targetUnit = nullptr;
    nowSpeed = 0.0f;
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({});
    if (engine::SpriteRenderer* sp = itemSp.get()) {
        // An item without an icon shows none.
        if (data && !data->icon.empty()) sp->setSprite(Game::resMgr->getSprite(data->icon));
        else sp->setSprite(std::shared_ptr<const engine::Sprite>());
    }
}

void DropUnit::flyToPos(engine::Vec3 pos) {
    isFlyToPos = true;
    toPos = PickupFlight::startPopOut(*this, pos);
}

void DropUnit::flyToHero() {
    isFlyHero = true;
    isFlyToPos = false;
    GameScene* scene = GameScene::current();
    targetUnit = scene ? scene->hero.get() : nullptr;
    nowSpeed = flySpeed;
}

void DropUnit::fixedUpdate() {
    if (isFlyHero) {
        stepToHero();
        return;
    }
    if (isFlyToPos) isFlyToPos = PickupFlight::stepPopOut(object(), body.get(), toPos);
}

// One physics step of the flight, measured in x and y to the hero's centre. The speed is capped at
// distance / step: 0.3 away with a 0.02 s step, that is 15 instead of 25, so the drop lands on a
// standing hero's centre and the next call collects it.
void DropUnit::stepToHero() {
    BattleUnit* hero = targetUnit.get();
    if (!hero) return;
    const float step = time().fixedDeltaTime();
    const engine::Vec3 at = object().transform().position();
    const engine::Vec2 to = (hero->centerPos() - at).xy();
    const float distance = to.length();
    if (distance < kCollectDistance) {
        Game::audioMgr->playEffectOnce(TAudio::battle_collect);
        isFlyHero = false;
        if (engine::Rigidbody2D* b = body.get()) b->setVelocity({});
        // The scene takes the drop out of dropList as well as pooling it; with no scene there is
        // no list to mend.
        if (GameScene* scene = GameScene::current()) scene->removeDrop(this);
        else Game::unitMgr->removeUnit(this);
        return;
    }
    // At full speed one step covers 0.5, more than the collect distance on both sides: a drop
    // would swing to and fro across a standing hero for ever. The last step lands on the centre.
    const float speed = std::min(nowSpeed, distance / step);
    // The division cannot meet zero, as anything closer than kCollectDistance has returned above.
    nowDir = to * (1.0f / distance);
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity(nowDir * speed);
    nowSpeed = DataTool::limitNum(nowSpeed + addSpeed * step, addSpeed, limitSpeed);
}

void DropUnit::readFields(engine::FieldReader& reader) { reader.part("itemSp", itemSp); }
