/*
 * Adds the two layer classes to the registry, each under a text equal to its class name.
 */
#include "platform/PlatformComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "platform/GiftExchangeLayer.h"
#include "platform/RealNameLayer.h"

void registerPlatformComponents(engine::ComponentRegistry& registry) {
    registry.add<RealNameLayer>("RealNameLayer");
    registry.add<GiftExchangeLayer>("GiftExchangeLayer");
}
