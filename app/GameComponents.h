#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the game's component types for templates: the shell's (root, scenes, layers,
// overlays, units, modules, timers). Each later module adds one line here calling its own
// registration. The program and the tests call it once before instantiating the root.
void registerGameComponents(engine::ComponentRegistry& registry);
// Points the battle's platform hooks (videos, their telemetry, the quit record) at the platform
// layer, which the battle may not include. Called by registerGameComponents.
void wireBattleServices();
