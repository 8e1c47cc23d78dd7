#include "engine/core/Log.h"
#include "engine/render/DemoScene.h"
#include "engine/render/DesktopRunner.h"

int main(int argc, char** argv) {
    auto parsed = engine::DesktopOptions::parse(argc, argv);
    if (!parsed.ok()) {
        engine::Log::error("glimmerhold: " + parsed.error);
        return 2;
    }
    engine::DesktopRunner runner(parsed.options);
    return runner.run(engine::buildDemoScene).exitCode;
}
