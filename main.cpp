#include <cstdio>

#include "app/Game.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DesktopRunner.h"
#include "engine/settings/Settings.h"
#include "start/GameComponents.h"

namespace {

// Builds the game's one engine scene: the root object, whose Root component starts everything.
void startGame(engine::Engine& engine) {
    registerGameComponents(engine::ComponentRegistry::global());
    auto* loader = engine.subsystem<engine::AssetLoader>();
    auto root = loader ? loader->catalogue().resolveTemplate("Root") : nullptr;
    if (!root) {
        engine::Log::error("glimmerhold: the root template 'Root' is missing from the assets");
        engine.requestQuit();
        return;
    }
    root->instantiate();
}

}  // namespace

int main(int argc, char** argv) {
    auto& settings = engine::settings();
    if (auto loaded = settings.init(argc, argv); !loaded) engine::Log::error("glimmerhold: " + loaded.error);
    auto parsed = engine::DesktopOptions::parse(argc, argv);
    if (!parsed.ok()) {
        engine::Log::error("glimmerhold: " + parsed.error);
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(engine::DesktopOptions::usage().c_str(), stdout);
        return 0;
    }
    engine::DesktopOptions options = parsed.options;
    if (options.font.empty()) options.font = settings.getString("font");
    std::string platform = settings.getString("platform", "editor");
    if (auto p = engine::parsePlatform(platform)) options.platform = *p;
    else engine::Log::error("glimmerhold: unknown platform '" + platform + "' in the settings; playing as editor");
    engine::DesktopRunner runner(options);
    // The game's managers go while the scene still stands: the ad SDKs' threads report to the
    // root object, and they are joined as the SDKs go.
    return runner.run(startGame, [] { Game::shutdown(); }).exitCode;
}
