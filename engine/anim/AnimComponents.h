#pragma once

namespace engine {

class ComponentRegistry;

// Registers "Animation" and "SkeletonAnimation" for templates.
void registerAnimComponents(ComponentRegistry& registry);

}  // namespace engine
