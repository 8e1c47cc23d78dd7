#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the battle's component types under the names the templates use.
void registerBattleComponents(engine::ComponentRegistry& registry);
