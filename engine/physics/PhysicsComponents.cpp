/*
 * Binds each physics component type to a text name in the caller's registry, keeping no state
 * here.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void registerPhysicsComponents(ComponentRegistry& registry) {
    // Renaming a class does not change its string; the two are edited separately.
    registry.add<Rigidbody2D>("Rigidbody2D");
    registry.add<CircleCollider2D>("CircleCollider2D");
    registry.add<BoxCollider2D>("BoxCollider2D");
}

}  // namespace engine
