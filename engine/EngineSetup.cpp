#include "engine/EngineSetup.h"

#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

StandardSubsystems installStandardSubsystems(Engine& engine, const StandardOptions& options) {
    registerEngineComponents();
    StandardSubsystems s;
    auto catalogue = options.catalogue ? options.catalogue : std::make_shared<AssetCatalogue>();
    s.loader = &engine.addSubsystem(std::make_unique<AssetLoader>(std::move(catalogue)));
    s.loader->setMode(options.loadMode);
    s.input = &engine.addSubsystem(std::make_unique<Input>());
    s.events = &engine.addSubsystem(std::make_unique<EventSystem>());
    s.tweens = &engine.addSubsystem(std::make_unique<TweenSystem>());
    Device::Options device;
    device.platform = options.platform;
    device.launchBrowser = options.launchBrowser;
    s.device = &engine.addSubsystem(std::make_unique<Device>(std::move(device)));
    return s;
}

}  // namespace engine
