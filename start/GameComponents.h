#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the component types of every library for templates: the framework's (root, layers,
// overlays, units, modules, timers), the start-up's logo and loading scenes, then each game
// library through its own registration function. Also points the root's first-frame hook at
// Game::init. The program and the tests call it once before instantiating the root.
void registerGameComponents(engine::ComponentRegistry& registry);
// Points the battle's platform hooks (videos, their telemetry, the quit record) at the platform
// layer, which the battle may not include. Called by registerGameComponents.
void wireBattleServices();
