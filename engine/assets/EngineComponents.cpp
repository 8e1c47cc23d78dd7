#include "engine/assets/ComponentRegistry.h"

namespace engine {

// Each engine module that has template-made components adds its registrations here.
void registerEngineComponents(ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace engine
