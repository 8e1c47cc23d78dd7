#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DemoScene.h"
#include "engine/render/CanvasDrawable.h"
#include "engine/render/DesktopRunner.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"

using namespace engine;

namespace {

// An event of the given type with every other byte zero. `SDL_Event e{}` is not enough: it sets
// only the union's first member, so a key event could come out marked as a repeat.
SDL_Event blankEvent(Uint32 type) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    return e;
}

// What the scene saw of the window's input, and a way to close the window from inside a run.
struct Seen {
    std::vector<PointerEvent> pointer;
    bool keyP = false;
    std::string text;
};

struct InputProbe : Component {
    Seen* seen = nullptr;
    int closeAtFrame = 0;
    int frames = 0;
    std::function<void(int frame)> each;  // after the frame's input is seen
    void update() override {
        auto* input = engine().subsystem<Input>();
        for (const auto& e : input->pointerEvents()) seen->pointer.push_back(e);
        seen->keyP |= input->keyWentDown('p');
        seen->text += input->textInput();
        if (each) each(frames + 1);
        if (++frames == closeAtFrame) {
            SDL_Event quit = blankEvent(SDL_QUIT);
            SDL_PushEvent(&quit);
        }
    }
};

// A probe that records what the scene sees and closes the window after `closeAtFrame` frames.
InputProbe& addProbe(Seen& seen, int closeAtFrame) {
    auto* probe = Object::create("probe")->addComponent<InputProbe>();
    probe->seen = &seen;
    probe->closeAtFrame = closeAtFrame;
    return *probe;
}

void pushWindowEvent(Uint8 event) {
    SDL_Event e = blankEvent(SDL_WINDOWEVENT);
    e.window.event = event;
    SDL_PushEvent(&e);
}

// A left-button press or a move of the mouse at window point (x, y).
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e = blankEvent(type);
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

DesktopOptions optionsOf(std::vector<std::string> args) {
    auto parsed = DesktopOptions::parse(args);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.options;
}

}  // namespace

TEST(DesktopOptions, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        bool headless = false;
        bool window = false;
        int frames = 0;
    };
    const Case cases[] = {
        {{}, true, false, true, 0},
        {{"--headless", "--frames", "600"}, true, true, false, 600},
        {{"--screenshot", "a.png", "--frames", "3"}, true, false, false, 3},
        {{"--screenshot", "a.png", "--frames", "3", "--window"}, true, false, true, 3},
        {{"--platform", "android", "--frames", "9"}, true, false, true, 9},  // the game's settings pass by
        {{"--screenshot=a.png", "--frames=3"}, true, false, false, 3},  // every flag takes --KEY=VALUE
        {{"--frames"}, false},
        {{"--headless=yes"}, false},  // a switch takes no value
        {{"--frames", "0"}, false},
        {{"--frames", "12x"}, false},
        {{"--screenshot", "a.png"}, false},
        {{"--headless", "--screenshot", "a.png", "--frames", "1"}, false},
        {{"--help"}, true},
        {{"--saveDir", "x", "-h", "--frames", "0"}, true},  // help whatever else the line holds
        {{"--frames", "0", "--help"}, true},                // also after a fault
    };
    for (const Case& c : cases) {
        auto parsed = DesktopOptions::parse(c.args);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(parsed.ok(), c.ok) << parsed.error;
        if (!c.ok || !parsed.ok()) continue;
        const bool help = std::find_if(c.args.begin(), c.args.end(), [](const std::string& a) {
                              return a == "--help" || a == "-h";
                          }) != c.args.end();
        EXPECT_EQ(parsed.options.help, help);
        if (help) continue;
        EXPECT_EQ(parsed.options.headless, c.headless);
        EXPECT_EQ(parsed.options.window, c.window);
        EXPECT_EQ(parsed.options.frames, c.frames);
    }
}

TEST(DesktopRun, HeadlessRunsTheFramesAndEnds) {
    Log::setEcho(false);
    int setups = 0;
    auto summary = DesktopRunner(optionsOf({"--headless", "--frames", "30"})).run([&](Engine& e) {
        ++setups;
        EXPECT_TRUE(e.headless());
    });
    EXPECT_EQ(summary.exitCode, 0);
    EXPECT_EQ(summary.frames, 30);
    EXPECT_EQ(setups, 1);
}

// The teardown comes after the last frame, with the scene still standing.
TEST(DesktopRun, TheTeardownRunsAfterTheFramesWhileTheSceneStands) {
    Ref<Object> built;
    std::int64_t framesSeen = -1;
    bool standing = false;
    auto summary = DesktopRunner(optionsOf({"--headless", "--frames", "4"}))
                       .run([&](Engine&) { built = Ref<Object>(Object::create("kept")); },
                            [&] {
                                standing = built && !built->destroyed() && Engine::current();
                                framesSeen = Engine::current() ? Engine::current()->time().frameCount() : -1;
                            });
    EXPECT_EQ(summary.exitCode, 0);
    EXPECT_TRUE(standing);
    EXPECT_EQ(framesSeen, 4);
    EXPECT_FALSE(built);  // gone with the engine afterwards
}

TEST(DesktopRun, AMissingFontStopsTheStartNamingTheSetting) {
    Log::setEcho(false);
    Log::clearEntries();
    bool setUp = false;
    auto summary = DesktopRunner(optionsOf({"--screenshot", "x.png", "--frames", "1", "--font", "/no/such.ttf"}))
                       .run([&](Engine&) { setUp = true; });
    EXPECT_EQ(summary.exitCode, 1);
    EXPECT_EQ(summary.frames, 0);
    EXPECT_FALSE(setUp);
    auto entries = Log::entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().kind, LogKind::Error);
    EXPECT_NE(entries.back().message.find("setting 'font'"), std::string::npos) << entries.back().message;
}

TEST(DesktopRun, WindowFeedsInputInCanvasUnitsAndClosingEndsTheRun) {
    Log::setEcho(false);
    Seen seen;
    auto summary = DesktopRunner(optionsOf({})).run([&](Engine&) {
        addProbe(seen, 3);
        // The window is 450 x 800 points: its top-left corner is the canvas's.
        pushMouse(SDL_MOUSEBUTTONDOWN, 0, 0);
        pushMouse(SDL_MOUSEMOTION, 225, 400);
        SDL_Event e = blankEvent(SDL_KEYDOWN);
        e.key.keysym.sym = SDLK_p;
        SDL_PushEvent(&e);
        e = blankEvent(SDL_TEXTINPUT);
        std::snprintf(e.text.text, sizeof e.text.text, "%s", "中");
        SDL_PushEvent(&e);
    });
    EXPECT_EQ(summary.exitCode, 0);
    EXPECT_EQ(summary.frames, 3);  // the close came after the third frame
    // A real X server may add motion of its own pointer; ours must be there as sent.
    ASSERT_GE(seen.pointer.size(), 2u);
    EXPECT_EQ(seen.pointer[0].phase, PointerPhase::Down);
    EXPECT_NEAR(seen.pointer[0].position.x, -360, 0.01);
    EXPECT_NEAR(seen.pointer[0].position.y, 640, 0.01);
    EXPECT_TRUE(std::any_of(seen.pointer.begin() + 1, seen.pointer.end(), [](const PointerEvent& e) {
        return e.phase == PointerPhase::Move && std::abs(e.position.x) < 0.01f && std::abs(e.position.y) < 0.01f;
    }));
    EXPECT_TRUE(seen.keyP);
    EXPECT_EQ(seen.text, "中");
}

// A press held as the window loses the focus is taken away there (no click): the button may be
// let go over another window, and the moves after it, the button up, are no touch.
TEST(DesktopRun, APressHeldAsTheWindowLosesTheFocusIsTakenAwayWhereItWas) {
    Log::setEcho(false);
    Seen seen;
    auto summary = DesktopRunner(optionsOf({})).run([&](Engine&) {
        addProbe(seen, 3);
        pushMouse(SDL_MOUSEBUTTONDOWN, 225, 400);
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        pushMouse(SDL_MOUSEMOTION, 0, 0);
    });
    EXPECT_EQ(summary.exitCode, 0);
    ASSERT_GE(seen.pointer.size(), 2u);
    EXPECT_EQ(seen.pointer[0].phase, PointerPhase::Down);
    EXPECT_EQ(seen.pointer[1].phase, PointerPhase::Cancel);
    EXPECT_NEAR(seen.pointer[1].position.x, 0, 0.01);
    EXPECT_NEAR(seen.pointer[1].position.y, 0, 0.01);
    EXPECT_EQ(std::count_if(seen.pointer.begin(), seen.pointer.end(),
                            [](const PointerEvent& p) { return p.phase == PointerPhase::Move; }),
              0);
}

// After the focus went with the button held, the button let go over another window is never
// heard of: SDL takes it to be down still and drops the player's next press, handing over only
// its release. The runner reads the system's button and gives the player the press.
TEST(DesktopRun, TheFirstPressAfterAReleaseOverAnotherWindowCounts) {
    Log::setEcho(false);
    struct Case {
        const char* name;
        // The button as the system has it, frame by frame from the focus's loss on (SDL takes it
        // to be down until it hands over that release), and the frame whose events end with it.
        std::vector<bool> reallyDown;
        int releaseAt;
        std::vector<PointerPhase> after;  // what the game sees after the press taken away
    };
    const Case cases[] = {
        // Let go outside, pressed again over the window a frame later, let go two frames on.
        {"pressed later", {true, false, false, true, true, true}, 5, {PointerPhase::Down, PointerPhase::Up}},
        // Let go outside, then a click between two frames: only its release comes.
        {"quick click", {true, false, false, false, false, false}, 4, {PointerPhase::Down, PointerPhase::Up}},
        // Never let go: the finger came back still down, and its release ends nothing.
        {"held throughout", {true, true, true, true, true, true}, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        int frame = 0;
        bool released = false;  // SDL has handed over the release
        DesktopRunner runner(optionsOf({}));
        runner.setLeftButtonProbe([&] {
            DesktopRunner::LeftButton b;
            b.sdlDown = !released;
            const bool known = frame >= 1 && frame <= static_cast<int>(c.reallyDown.size());
            b.reallyDown = known ? c.reallyDown[static_cast<std::size_t>(frame - 1)] : true;
            b.overFocusedWindow = true;
            b.x = 225;
            b.y = 400;
            return b;
        });
        auto summary = runner.run([&](Engine&) {
            InputProbe& probe = addProbe(seen, 8);
            probe.each = [&](int f) {
                frame = f;
                if (f == c.releaseAt) {
                    pushMouse(SDL_MOUSEBUTTONUP, 225, 400);
                    released = true;  // the next frame's events carry it
                }
            };
            pushMouse(SDL_MOUSEBUTTONDOWN, 0, 0);
            pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        });
        EXPECT_EQ(summary.exitCode, 0);
        std::vector<PointerPhase> phases;
        for (const PointerEvent& e : seen.pointer)
            if (e.phase != PointerPhase::Move) phases.push_back(e.phase);
        ASSERT_GE(phases.size(), 2u);
        EXPECT_EQ(phases[0], PointerPhase::Down);
        EXPECT_EQ(phases[1], PointerPhase::Cancel);
        EXPECT_EQ(std::vector<PointerPhase>(phases.begin() + 2, phases.end()), c.after);
        for (std::size_t i = 2; i < seen.pointer.size(); ++i) {
            EXPECT_NEAR(seen.pointer[i].position.x, 0, 0.01);  // the window's middle
            EXPECT_NEAR(seen.pointer[i].position.y, 0, 0.01);
        }
    }
}

namespace {

// Counts the frames the UI pass paints.
struct PaintCounter : Component, CanvasDrawable {
    int* painted = nullptr;
    void paintCanvas(Painter&) override { ++*painted; }
};

}  // namespace

// A hidden (or minimised) window's frames are not drawn; the game goes on all the same.
TEST(DesktopRun, AHiddenWindowIsNotDrawn) {
    Log::setEcho(false);
    Seen seen;
    int painted = 0;
    std::vector<int> paintedBy;
    auto summary = DesktopRunner(optionsOf({})).run([&](Engine& engine) {
        Object::create("canvas")->addComponent<PaintCounter>()->painted = &painted;
        InputProbe& probe = addProbe(seen, 8);
        probe.each = [&](int f) {
            // The render phase of frame f comes after this.
            paintedBy.push_back(painted);
            SDL_Window* window = engine.subsystem<Renderer>()->sdlBackend()->window();
            if (f == 3) SDL_HideWindow(window);
            if (f == 6) SDL_ShowWindow(window);
        };
    });
    EXPECT_EQ(summary.exitCode, 0);
    EXPECT_EQ(summary.frames, 8);
    // Painted in frames 1, 2, 6, 7 and 8.
    EXPECT_EQ(paintedBy, (std::vector<int>{0, 1, 2, 2, 2, 2, 3, 4}));
    EXPECT_EQ(painted, 5);
}

// Also run under a real X server by the window smoke test (see WindowSmoke.cmake), which sets
// GH_EXPECT_VIDEO_DRIVER so the test knows it must not fall back to SDL's dummy driver.
TEST(DesktopRun, WindowDrawsTheDemoSceneIntoTheScreenshot) {
    Log::setEcho(false);
    auto path = std::filesystem::temp_directory_path() / ("gh_window_" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(path);
    auto summary = DesktopRunner(optionsOf({"--window", "--frames", "5", "--screenshot", path.string()})).run(buildDemoScene);
    ASSERT_EQ(summary.exitCode, 0);
    EXPECT_EQ(summary.frames, 5);
    if (const char* expected = std::getenv("GH_EXPECT_VIDEO_DRIVER")) {
        EXPECT_EQ(summary.videoDriver, expected);
    }

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    // Count pixels that are neither the bars' black nor the background: the sprites and texts.
    const Color bg = CameraView{}.background;
    int drawn = 0;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
            int dBg = std::abs(p[0] - int(bg.r * 255)) + std::abs(p[1] - int(bg.g * 255)) + std::abs(p[2] - int(bg.b * 255));
            if (dBg > 60 && p[0] + p[1] + p[2] > 30) ++drawn;
        }
    int total = shot->w * shot->h;
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
    EXPECT_GT(drawn, total / 20);
    EXPECT_LT(drawn, total / 2);
}

namespace {

// Sets an environment variable (or clears it, for null) for the life of the object.
struct ScopedEnv {
    std::string name, old;
    bool had;
    ScopedEnv(std::string n, const char* value) : name(std::move(n)) {
        const char* o = std::getenv(name.c_str());
        had = o != nullptr;
        if (had) old = o;
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }
    ~ScopedEnv() { had ? setenv(name.c_str(), old.c_str(), 1) : unsetenv(name.c_str()); }
};

}  // namespace

// Without a display a windowed run stops at once and says how to run instead: whether the one
// driver asked for finds none, or SDL is left to choose and falls back on its invisible one.
TEST(DesktopRun, AWindowedRunWithoutADisplaySaysSoAndFails) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    for (const char* asked : {"x11", static_cast<const char*>(nullptr)}) {
        ScopedEnv driver("SDL_VIDEODRIVER", asked);
        const std::string which = asked ? asked : "SDL's choice";
        if (!asked) {
            // A machine whose console SDL can draw on has a display after all.
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
            const std::string found = SDL_GetCurrentVideoDriver();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            if (found != "offscreen" && found != "dummy") {
                std::cout << "SDL reaches a display through '" << found << "' here: its choice is not checked\n";
                continue;
            }
        }
        Log::setEcho(false);
        Log::clearEntries();
        bool setUp = false;
        auto summary = DesktopRunner(optionsOf({"--window", "--frames", "5"})).run([&](Engine&) { setUp = true; });
        EXPECT_NE(summary.exitCode, 0) << which;
        EXPECT_FALSE(setUp) << which;
        EXPECT_EQ(summary.frames, 0) << which;
        bool said = false;
        for (const auto& e : Log::entries())
            said |= e.kind == LogKind::Error && e.message.find("no display") != std::string::npos &&
                    e.message.find("--headless") != std::string::npos && e.message.find("--screenshot") != std::string::npos;
        EXPECT_TRUE(said) << which;
    }
}
