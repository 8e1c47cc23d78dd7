#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DesktopRunner.h"
#include "engine/settings/SettingKeys.h"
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
    // The command line is checked before anything is read or opened: a mistyped --saveDir must
    // not open another save. A line that asks for help gets it, whatever else it holds.
    auto parsed = engine::DesktopOptions::parse(argc, argv);
    if (parsed.ok() && parsed.options.help) {
        std::fputs(engine::DesktopOptions::usage().c_str(), stdout);
        return 0;
    }
    auto problems = engine::commandLineProblems(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (!parsed.ok()) problems.push_back(parsed.error);
    if (!problems.empty()) {
        for (const auto& problem : problems) engine::Log::error("glimmerhold: " + problem);
        std::fputs("glimmerhold --help lists the flags\n", stderr);
        return 2;
    }
    auto& settings = engine::settings();
    if (auto loaded = settings.init(argc, argv); !loaded) engine::Log::error("glimmerhold: " + loaded.error);
    // A settings file may be shared with another version of the game: a key this one does not
    // read is a warning, and the game goes on.
    for (const auto& problem : engine::settingsFileProblems(settings.fileKeys(), settings.fileName()))
        engine::Log::warning("glimmerhold: " + problem);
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
