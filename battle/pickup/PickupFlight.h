#pragma once

#include "engine/core/Math.h"

namespace engine {
class Collider;
class Object;
class Rigidbody2D;
}  // namespace engine

class BaseUnit;
class HeroUnit;

// What the three pick-ups (item drops, hearts, buff balls) share: the pop-out from a dying
// monster to a point near it, and for hearts and balls, the touch of the hero's "collect" zone.
namespace PickupFlight {

constexpr float kPopSpeed = 6.0f;      // units per second
constexpr float kPopArrive = 0.1f;     // closer than this, the pop-out is over
constexpr float kPopSpread = 1.0f;     // the rest point lies within this in x and in y

// Parents the unit to the root object, places it at `from` and returns its rest point: `from`
// plus an offset drawn in x then y, each uniform in [-1, 1].
engine::Vec3 startPopOut(BaseUnit& unit, engine::Vec3 from);

// One physics step of the pop-out: true while it goes on. The pick-up comes to rest on its
// point (velocity zero) when it arrives, so it lies where it landed instead of sliding away.
bool stepPopOut(engine::Object& object, engine::Rigidbody2D* body, engine::Vec3 toPos);

// Whether the collider is the "collect" zone of the battle's hero.
bool isHeroCollect(const engine::Collider* other);

// The battle's hero when it can collect (alive), else null.
HeroUnit* collectingHero();

}  // namespace PickupFlight
