#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the platform services' component types (the real-name and gift-code layers).
void registerPlatformComponents(engine::ComponentRegistry& registry);
