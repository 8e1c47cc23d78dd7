/*
 * Holds the stateless steps that the pick-up units call from their own hooks. A unit keeps the
 * point from startPopOut and passes it to stepPopOut in each physics step until that returns
 * false. The hero checks look the hero up through the current scene on each call, so no pointer to
 * it is kept here.
 */
#include "battle/pickup/PickupFlight.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/unit/BaseUnit.h"
#include "battle/fighter/HeroUnit.h"
#include "battle/scene/GameScene.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace PickupFlight {

namespace {
constexpr const char* kCollectTag = "collect";
constexpr float kNoDirection = 0.00001f;
}  // namespace

engine::Vec3 startPopOut(BaseUnit& unit, engine::Vec3 from) {
    if (Game::root) unit.object().setParent(&Game::root->object(), true);
    auto& random = engine::Random::shared();
    const float rx = random.range(-kPopSpread, kPopSpread);
    const float ry = random.range(-kPopSpread, kPopSpread);
    // The position is set after the parent change, so the unit starts at `from` whatever that
    // change did to it.
    unit.object().transform().setPosition(from);
    return from + engine::Vec3{rx, ry, 0.0f};
}

// Arrival is tested before moving. At 6 units per second a 0.02 s step covers 0.12, less than the
// 0.2 width of the arrival zone, so the pick-up cannot jump over its point; a much higher
// kPopSpeed could.
bool stepPopOut(engine::Object& object, engine::Rigidbody2D* body, engine::Vec3 toPos) {
    const engine::Vec3 at = object.transform().position();
    const engine::Vec2 to = (toPos - at).xy();
    const float distance = to.length();
    if (distance < kPopArrive) {
        if (body) body->setVelocity({});
        return false;
    }
    if (body) body->setVelocity(distance < kNoDirection ? engine::Vec2{} : to * (kPopSpeed / distance));
    return true;
}

bool isHeroCollect(const engine::Collider* other) {
    if (!other || other->tag() != kCollectTag) return false;
    GameScene* scene = GameScene::current();
    HeroUnit* hero = scene ? scene->hero.get() : nullptr;
    if (!hero) return false;
    // The zone may sit on a child of the hero, so the parents are searched upwards; a collider
    // with the same tag elsewhere is refused.
    for (const engine::Object* o = &other->object(); o; o = o->parent())
        if (o == &hero->object()) return true;
    return false;
}

HeroUnit* collectingHero() {
    GameScene* scene = GameScene::current();
    HeroUnit* hero = scene ? scene->hero.get() : nullptr;
    return hero && !hero->isDie ? hero : nullptr;
}

}  // namespace PickupFlight
