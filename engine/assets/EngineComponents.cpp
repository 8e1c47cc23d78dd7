#include "engine/assets/ComponentRegistry.h"
#include "engine/anim/AnimComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

// Each engine module that has template-made components adds its registrations here.
void registerEngineComponents(ComponentRegistry& registry) {
    registerRenderComponents(registry);
    registerUiComponents(registry);
    registerAnimComponents(registry);
    registerPhysicsComponents(registry);
}

}  // namespace engine
