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
// minimised or hidden, takes the touch away (a cancel: it ends the press and clicks nothing).
//
// SDL keeps its own idea of the left button, and drops a press while it takes the button to be
// down. A button let go over another window after the focus went is never heard of, so SDL
// would drop the player's next press there and hand over only its release. While SDL takes the
// button to be down and no press is held, the runner asks the system for the button's real
// state: once it was seen up, the next press the system reports over the focused window is
// the player's, and becomes a press where the pointer is (a release that comes first, a click
// between two frames, becomes a press and its release there).
class DesktopRunner {
public:
    static constexpr float kMaxFrameDelta = 1.0f / 3.0f;
    using SceneSetup = std::function<void(Engine&)>;
    using Teardown = std::function<void()>;

    // The left button as SDL takes it and as the system has it (see above).
    struct LeftButton {
        bool sdlDown = false;
        bool reallyDown = false;
        bool overFocusedWindow = false;  // the window has the focus and the pointer is over it
        int x = 0, y = 0;                // the pointer, in window points
    };
    using LeftButtonProbe = std::function<LeftButton()>;

    explicit DesktopRunner(DesktopOptions options) : options_(std::move(options)) {}

    // Replaces the reading of SDL's and the system's button state (for tests).
    void setLeftButtonProbe(LeftButtonProbe probe) { leftButtonProbe_ = std::move(probe); }

    // `teardown` runs once the frames are over, while the engine and its scene still stand:
    // what the scene's objects are told by other threads must end there, before they go.
    DesktopRunSummary run(const SceneSetup& setup, const Teardown& teardown = {});

private:
    // Feeds the window's events to input; false once the window was closed.
    bool pumpEvents(Renderer& renderer, Input& input);

    // The press SDL would drop after a release it never heard of (see above).
    void recoverLostPress(Renderer& renderer, Input& input);

    DesktopOptions options_;
    LeftButtonProbe leftButtonProbe_;
    bool pointerDown_ = false;
    Vec2 lastPointer_{};  // where the held pointer was last seen, in canvas units
    // SDL takes the button to be down, but it was seen up since: its next press is dropped.
    bool pressLost_ = false;
};

}  // namespace engine
