#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the main screens' component types (scene, bars, pages, layers, list items) under
// their class names, for the templates.
void registerScreenComponents(engine::ComponentRegistry& registry);
