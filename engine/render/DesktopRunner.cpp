/*
 * Runs the engine's frame loop on a desktop and turns SDL's mouse, key and text events into engine
 * input. The renderer is created first, then the subsystems, then the caller's scene; in a window
 * run each pass pumps events before it steps a frame. pointerDown_, lastPointer_ and pressLost_
 * are shared by the event loop and the lost-press check that follows it. The screenshot is taken
 * after the last frame, then teardown runs, and the engine shuts down last.
 */
#include "engine/render/DesktopRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/EngineSetup.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine {

namespace {

// Null when the renderer has no SDL backend, so callers must cope with having no window.
SDL_Window* windowOf(const Renderer& renderer) {
    return renderer.sdlBackend() ? renderer.sdlBackend()->window() : nullptr;
}

// Mouse positions come in window points; the output may have more pixels (high DPI).
Vec2 toCanvas(const Renderer& renderer, int x, int y) {
    int w = 0, h = 0;
    if (SDL_Window* window = windowOf(renderer)) SDL_GetWindowSize(window, &w, &h);
    // A window 720 points wide with 1440 output pixels gives sx = 2, so x = 100 becomes pixel 200.
    // With no window or a zero size the scale stays 1, which also avoids a division by zero.
    float sx = w > 0 ? static_cast<float>(renderer.outputWidth()) / w : 1.0f;
    float sy = h > 0 ? static_cast<float>(renderer.outputHeight()) / h : 1.0f;
    return renderer.screenToCanvas({x * sx, y * sy});
}

DesktopRunner::LeftButton sdlLeftButton(SDL_Window* window) {
    DesktopRunner::LeftButton b;
    b.sdlDown = (SDL_GetMouseState(&b.x, &b.y) & SDL_BUTTON_LMASK) != 0;
    // Only then is the system asked (under X, a round trip to the server).
    if (b.sdlDown) b.reallyDown = (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    // The pointer can be over a window that does not have the keyboard focus, so both are tested.
    b.overFocusedWindow = window && SDL_GetMouseFocus() == window &&
                          (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    return b;
}

}  // namespace

void DesktopRunner::recoverLostPress(Renderer& renderer, Input& input) {
    if (pointerDown_) return;
    const LeftButton b = leftButtonProbe_ ? leftButtonProbe_() : sdlLeftButton(windowOf(renderer));
    if (!b.sdlDown) {
        pressLost_ = false;  // SDL heard the release after all
        return;
    }
    // Up for the system while SDL has it down: SDL missed a release. The flag outlives this call,
    // so a later call that finds the button down can tell a new press from the old one still held.
    if (!b.reallyDown) {
        pressLost_ = true;
    } else if (pressLost_ && b.overFocusedWindow) {
        // Cleared as the press is made up, so its release takes the ordinary pointerDown_ path in
        // pumpEvents and sends a single Up.
        pressLost_ = false;
        pointerDown_ = true;
        lastPointer_ = toCanvas(renderer, b.x, b.y);
        input.pushPointer(PointerPhase::Down, lastPointer_);
    }
}

bool DesktopRunner::pumpEvents(Renderer& renderer, Input& input) {
    auto toCanvas = [&](int x, int y) { return engine::toCanvas(renderer, x, y); };
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The rest of the queue is still drained; run() then stops before stepping another
                // frame.
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    pointerDown_ = true;
                    lastPointer_ = toCanvas(e.button.x, e.button.y);
                    input.pushPointer(PointerPhase::Down, lastPointer_);
                }
                break;
            case SDL_MOUSEMOTION:
                // A finger that does not touch the screen is not seen.
                if (pointerDown_) {
                    lastPointer_ = toCanvas(e.motion.x, e.motion.y);
                    input.pushPointer(PointerPhase::Move, lastPointer_);
                }
                break;
            case SDL_WINDOWEVENT:
                // The window may never hear of a button let go over another window: leaving
                // the window takes the touch away where it was, and nothing is clicked (the
                // player's mind is elsewhere).
                if (pointerDown_ && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                     e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                                     e.window.event == SDL_WINDOWEVENT_HIDDEN)) {
                    pointerDown_ = false;
                    input.pushPointer(PointerPhase::Cancel, lastPointer_);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // A release may still arrive after a Cancel. With pointerDown_ and pressLost_ both
                // false it is ignored, so no Up is sent without its Down.
                if (pointerDown_) {
                    pointerDown_ = false;
                    input.pushPointer(PointerPhase::Up, toCanvas(e.button.x, e.button.y));
                } else if (pressLost_) {
                    // The release of a press SDL dropped: the player clicked here.
                    pressLost_ = false;
                    const Vec2 at = toCanvas(e.button.x, e.button.y);
                    input.pushPointer(PointerPhase::Down, at);
                    input.pushPointer(PointerPhase::Up, at);
                }
                break;
            case SDL_KEYDOWN:
                // The system repeats a held key; only the first press is passed on.
                if (!e.key.repeat) input.pushKey(e.key.keysym.sym, true);
                break;
            case SDL_KEYUP:
                input.pushKey(e.key.keysym.sym, false);
                break;
            case SDL_TEXTINPUT:
                input.pushText(e.text.text);
                break;
            default:
                break;
        }
    }
    // Must follow the loop. Run before it, this could find SDL's button already up and clear
    // pressLost_, and the queued release would no longer become a click.
    recoverLostPress(renderer, input);
    return open;
}

DesktopRunSummary DesktopRunner::run(const SceneSetup& setup, const Teardown& teardown) {
    DesktopRunSummary summary;
    const bool window = options_.window && !options_.headless;
    // Headless wins over window, but a screenshot name makes even a headless run offscreen, since
    // the picture needs pixels.
    const bool offscreen = !window && !options_.screenshot.empty();

    Engine engine(Engine::Config{nullptr, /*headless*/ !window && !offscreen});

    // The renderer first: a missing font stops the run before the sound device is opened.
    RenderConfig config;
    config.target = window ? RenderTarget::Window : offscreen ? RenderTarget::Offscreen : RenderTarget::Null;
    config.font = options_.font;
    RendererResult created = Renderer::create(config);
    if (!created.renderer) {
        Log::error(created.error);
        // Neither setup nor teardown has been called on this path.
        summary.exitCode = 1;
        return summary;
    }
    auto catalogue = std::make_shared<AssetCatalogue>();
    const std::string assets = std::string(GH_SOURCE_DIR) + "/assets";
    if (std::filesystem::is_directory(assets)) (void)catalogue->loadDirectory(assets);
    StandardOptions standard;
    standard.catalogue = catalogue;
    standard.platform = options_.platform;
    standard.sound = window ? StandardOptions::Sound::Device : StandardOptions::Sound::Recording;
    Input& input = *installStandardSubsystems(engine, standard).input;
    // The engine owns the renderer from here; the reference is last used for the screenshot,
    // before shutdown.
    Renderer& renderer = engine.addSubsystem(std::move(created.renderer));
    if (window) {
        if (const char* driver = SDL_GetCurrentVideoDriver()) summary.videoDriver = driver;
    }

    if (setup) setup(engine);

    using Clock = std::chrono::steady_clock;
    // A run without a frame count is paced even with no window; it lasts until quit and would
    // otherwise keep a core busy.
    const bool paced = window || options_.frames == 0;
    auto last = Clock::now();
    while (!engine.quitRequested() && (options_.frames == 0 || summary.frames < options_.frames)) {
        if (window && !pumpEvents(renderer, input)) break;
        // A rate of zero or less counts as 1 fps, so the division is always valid.
        const double target = 1.0 / std::max(1, engine.time().targetFrameRate());
        const auto start = Clock::now();
        double delta = target;
        // The first frame has no earlier start to measure from and takes the nominal step. Later,
        // a stall of 2 s is cut to 1/3 s.
        if (paced && summary.frames > 0)
            delta = std::clamp(std::chrono::duration<double>(start - last).count(), 0.0, double{kMaxFrameDelta});
        last = start;
        engine.frame(static_cast<float>(delta));
        ++summary.frames;
        // Sleeps until a point in time, so the frame's own work counts: at 60 fps, 5 ms of work
        // leaves about 11.7 ms of sleep, and an overlong frame none.
        if (paced) std::this_thread::sleep_until(start + std::chrono::duration<double>(target));
    }

    if (!options_.screenshot.empty()) {
        ScreenshotResult shot = renderer.saveScreenshot(options_.screenshot);
        if (!shot.ok()) {
            Log::error(shot.error);
            // Only the exit code changes; teardown and shutdown still follow.
            summary.exitCode = 1;
        }
    }
    if (teardown) teardown();
    engine.shutdown();
    return summary;
}

}  // namespace engine
