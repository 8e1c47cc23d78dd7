/*
 * Builds the engine's subsystems from one set of options and moves each into the engine, which
 * owns it from then on. The caller gets back plain pointers, valid only while the engine keeps
 * those subsystems. The HTTP pump and the video overlay view are added without a pointer in the
 * result.
 */
#include "engine/EngineSetup.h"

#include "engine/anim/TweenSystem.h"
#include "engine/audio/Audio.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/HttpPump.h"
#include "engine/sdk/VideoOverlay.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/VideoOverlayView.h"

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
    // Passed on as it is: an unset choice stays unset here.
    device.launchBrowser = options.launchBrowser;
    s.device = &engine.addSubsystem(std::make_unique<Device>(std::move(device)));
    // Sound::None matches neither line, so no audio subsystem is added and s.audio stays null.
    if (options.sound == StandardOptions::Sound::Recording) s.audio = &engine.addSubsystem(Audio::recording());
    if (options.sound == StandardOptions::Sound::Device) s.audio = &engine.addSubsystem(Audio::openDevice());
    if (options.pumpHttp) engine.addSubsystem(std::make_unique<HttpPump>());
    engine.addSubsystem(std::make_unique<VideoOverlayView>(videoOverlay()));
    return s;
}

}  // namespace engine
