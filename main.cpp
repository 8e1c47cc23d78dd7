#include "engine/core/Log.h"
#include "engine/render/DemoScene.h"
#include "engine/render/DesktopRunner.h"
#include "engine/settings/Settings.h"

int main(int argc, char** argv) {
    auto& settings = engine::settings();
    if (auto loaded = settings.init(argc, argv); !loaded) engine::Log::error("glimmerhold: " + loaded.error);
    auto parsed = engine::DesktopOptions::parse(argc, argv);
    if (!parsed.ok()) {
        engine::Log::error("glimmerhold: " + parsed.error);
        return 2;
    }
    engine::DesktopOptions options = parsed.options;
    if (options.font.empty()) options.font = settings.getString("font");
    std::string platform = settings.getString("platform", "editor");
    if (auto p = engine::parsePlatform(platform)) options.platform = *p;
    else engine::Log::error("glimmerhold: unknown platform '" + platform + "' in the settings; playing as editor");
    engine::DesktopRunner runner(options);
    return runner.run(engine::buildDemoScene).exitCode;
}
