/*
 * Decides panel access from the device platform and one setting; a run with no engine or no Device
 * subsystem counts as an editor run.
 */
#include "app/ui/DebugPanelGate.h"

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/settings/Settings.h"

bool DebugPanelGate::editorRun() {
    auto* engine = engine::Engine::current();
    auto* device = engine ? engine->subsystem<engine::Device>() : nullptr;
    return !device || device->platform() == engine::Platform::Editor;
}

bool DebugPanelGate::allowed() { return editorRun() || engine::settings().getBool("debugPanel", false); }
