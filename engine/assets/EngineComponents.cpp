#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RenderComponents.h"

namespace engine {

// Each engine module that has template-made components adds its registrations here.
void registerEngineComponents(ComponentRegistry& registry) {
    registerRenderComponents(registry);
}

}  // namespace engine
