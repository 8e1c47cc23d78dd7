#include "battle/BattlePhysics.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

void BattlePhysics::setup(engine::Engine& engine) {
    auto& world = engine::PhysicsWorld::require(engine);
    if (world.layerIndex("fighter") == fighter) return;
    for (auto [index, name] : {std::pair{fighter, "fighter"}, std::pair{bullet, "bullet"}, std::pair{collect, "collect"},
                               std::pair{pickup, "pickup"}, std::pair{wall, "wall"}})
        (void)world.nameLayer(index, name);
    for (int a = 0; a < engine::PhysicsWorld::kLayerCount; ++a)
        for (int b = 1; b < engine::PhysicsWorld::kLayerCount; ++b) world.setLayersMeet(a, b, false);
    world.setLayersMeet(fighter, fighter, true);
    world.setLayersMeet(fighter, bullet, true);
    world.setLayersMeet(fighter, wall, true);
    world.setLayersMeet(collect, pickup, true);
    // Bullets and zones are many and only ever ask which fighters they overlap: the world's own
    // query answers that far cheaper than Box2D's contacts (see PhysicsWorld.h).
    world.setQueryLayer(bullet, true);
}
