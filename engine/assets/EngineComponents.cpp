#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/PhysicsComponents.h"

namespace engine {

// Each engine module that has template-made components adds its registrations here.
void registerEngineComponents(ComponentRegistry& registry) {
    registerPhysicsComponents(registry);
}

}  // namespace engine
