#pragma once

namespace engine {

class ComponentRegistry;

// Registers the UI widget types for templates under their type names ("Canvas", "UiRect",
// "Image", "Text", "Button", ...).
void registerUiComponents(ComponentRegistry& registry);

}  // namespace engine
