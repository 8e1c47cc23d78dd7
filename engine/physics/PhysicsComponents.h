#pragma once

namespace engine {

class ComponentRegistry;

// Registers Rigidbody2D, CircleCollider2D and BoxCollider2D for templates.
void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
