/*
 * Ties the two animation component classes to their names in the registry; "Animation" is also
 * what Animation::typeName() returns.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

void registerAnimComponents(ComponentRegistry& registry) {
    registry.add<Animation>("Animation");
    registry.add<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace engine
