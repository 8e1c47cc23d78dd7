/*
 * Maps the platform reported by the engine's device to one platform object and its tag, notes the
 * publishing channel, then starts that object.
 */
#include "platform/PlatMgr.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/tags/TPlat.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "platform/AndroidPlat.h"
#include "platform/EditorPlat.h"
#include "platform/IosPlat.h"

void PlatMgr::init() {
    // This stands when there is no current engine or no Device subsystem, so plat->init() below
    // still has an object to run on.
    engine::Platform running = engine::Platform::Editor;
    if (auto* engine = engine::Engine::current())
        if (auto* device = engine->subsystem<engine::Device>()) running = device->platform();
    switch (running) {
        case engine::Platform::Android:
            platTag = TPlat::android;
            plat = std::make_unique<AndroidPlat>();
            break;
        case engine::Platform::Ios:
            platTag = TPlat::ios;
            plat = std::make_unique<IosPlat>();
            break;
        case engine::Platform::Editor:
            platTag = TPlat::editor;
            plat = std::make_unique<EditorPlat>();
            break;
    }
    // Without a root, channel keeps the text it had.
    if (Root* root = Game::root.get()) channel = std::string(enumName(root->pubChannel));
    plat->init();
}
