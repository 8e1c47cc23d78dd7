#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DesktopOptions.h"

namespace engine {

class Engine;
class Input;
class Renderer;

struct DesktopRunSummary {
    int exitCode = 0;  // 0: ran and ended cleanly; 1: could not start or finish (logged)
    int frames = 0;
    std::string videoDriver;  // SDL's video driver of the window run; empty otherwise
};

// A whole run of the program on a desktop: it makes the engine with its input, asset loader,
// sound and renderer, lets `setup` build the scene, then runs frames until the window is closed
// (or the engine is asked to quit, or the frame count is reached), and takes the screenshot.
//
// Window runs are paced to the target frame rate (Time::targetFrameRate) with the measured
// frame time, clamped to kMaxFrameDelta so a stall does not become a leap; counted headless and
// offscreen runs step a fixed 1/fps per frame as fast as they can. The mouse acts as the one
// touch pointer, in canvas units through the letterbox; a window that loses the focus, or is
// minimised or hidden, lifts it.
class DesktopRunner {
public:
    static constexpr float kMaxFrameDelta = 1.0f / 3.0f;
    using SceneSetup = std::function<void(Engine&)>;
    using Teardown = std::function<void()>;

    explicit DesktopRunner(DesktopOptions options) : options_(std::move(options)) {}

    // `teardown` runs once the frames are over, while the engine and its scene still stand:
    // what the scene's objects are told by other threads must end there, before they go.
    DesktopRunSummary run(const SceneSetup& setup, const Teardown& teardown = {});

private:
    // Feeds the window's events to input; false once the window was closed.
    bool pumpEvents(Renderer& renderer, Input& input);

    DesktopOptions options_;
    bool pointerDown_ = false;
    Vec2 lastPointer_{};  // where the held pointer was last seen, in canvas units
};

}  // namespace engine
