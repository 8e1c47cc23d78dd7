#pragma once

#include "engine/assets/ComponentRegistry.h"

namespace engine {

// Camera, SpriteRenderer and LineRenderer, by those names.
void registerRenderComponents(ComponentRegistry& registry);

}  // namespace engine
