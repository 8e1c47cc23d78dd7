#pragma once

#include <memory>
#include <optional>

#include "engine/assets/AssetLoader.h"
#include "engine/device/Platform.h"

namespace engine {

class AssetCatalogue;
class Audio;
class Device;
class Engine;
class EventSystem;
class Input;
class TweenSystem;

// How the standard engine is set up; each module adds the options it needs.
struct StandardOptions {
    // Null: an empty catalogue.
    std::shared_ptr<AssetCatalogue> catalogue;
    LoadMode loadMode = LoadMode::Deferred;
    Platform platform = Platform::Editor;
    // Start the system browser for web addresses. Unset: yes unless the engine is headless.
    std::optional<bool> launchBrowser;
    // The sound output: none, the recording backend (headless runs and tests), or the device
    // (which falls back to recording when there is none).
    enum class Sound { None, Recording, Device } sound = Sound::Recording;
    // Poll the process-wide HTTP client once per frame.
    bool pumpHttp = true;
};

// The subsystems installStandardSubsystems added, for the caller's convenience.
struct StandardSubsystems {
    AssetLoader* loader = nullptr;
    Input* input = nullptr;
    EventSystem* events = nullptr;
    TweenSystem* tweens = nullptr;
    Device* device = nullptr;
    Audio* audio = nullptr;
};

// Adds the engine's standard subsystems in the order the frame needs them (the engine runs each
// phase through its subsystems in the order they were added: Input must hand out the frame's
// events before the EventSystem delivers them) and registers the engine's component types. The
// real program and the headless test driver both start from here. Call once per engine.
StandardSubsystems installStandardSubsystems(Engine& engine, const StandardOptions& options);

}  // namespace engine
