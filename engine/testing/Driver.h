#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"

namespace engine {
class Renderer;
}

// Note for tests that say `using namespace engine;`: this namespace is engine::testing, so write
// GoogleTest's as ::testing (TEST_F and the macros already do).
namespace engine::testing {

struct [[nodiscard]] UiResult {
    bool ok = false;
    std::string error;  // what stood in the way, for the test's failure message
    explicit operator bool() const { return ok; }
};

struct DriverOptions {
    // Null: the project's own assets folder.
    std::shared_ptr<AssetCatalogue> catalogue;
    LoadMode loadMode = LoadMode::Deferred;
    Platform platform = Platform::Editor;
    // The delta of step() without an argument.
    float frameDelta = 1.0f / 60.0f;
};

// Runs the game's engine headless for tests, the way a player would use it: a ManualClock that
// each step advances, the standard subsystems (installStandardSubsystems), lookups by path, reads
// of what the screen shows, and taps, drags and typing that go through Input and the EventSystem
// like real ones, so a tap on a hidden, disabled or covered widget does nothing and is reported.
//
// The driver owns the engine; only one driver (one engine) exists at a time. Modules that add
// recorders (sounds, events, tips, telemetry) reach the engine through engine().
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Engine& engine() { return *engine_; }
    ManualClock& clock() { return clock_; }
    const StandardSubsystems& subsystems() const { return subsystems_; }
    AssetLoader& loader() { return *subsystems_.loader; }
    AssetCatalogue& catalogue() { return subsystems_.loader->catalogue(); }
    Input& input() { return *subsystems_.input; }
    EventSystem& events() { return *subsystems_.events; }
    TweenSystem& tweens() { return *subsystems_.tweens; }
    Device& device() { return *subsystems_.device; }

    // --- Frames: each advances the clock by the delta, then runs one engine frame. ------------
    void step() { step(frameDelta_); }
    void step(float delta);
    void steps(int count) { steps(count, frameDelta_); }
    void steps(int count, float delta);
    // Steps until `done` holds (checked before each frame); false when it did not within maxFrames.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600);

    // --- Objects -----------------------------------------------------------------------------
    // By path from the top of the scene ("Root/UIRoot/ShopLayer"), inactive objects included.
    Object* find(std::string_view path) const;
    // Instantiates a template of the catalogue at once (no loading frame), under `parent`.
    Object* spawn(const std::string& address, Object* parent = nullptr);
    // Adds a renderer that draws into a picture of `width` x `height` pixels (the engine draws
    // nothing without one), for reading what the screen shows. Null, with the reason in `error`,
    // when it cannot start (no font with Chinese glyphs).
    Renderer* addOffscreenRenderer(int width = 360, int height = 640, std::string* error = nullptr);

    // --- Reads; nullopt when the object (or the widget read) is missing -------------------------
    // A Text's string, else an InputField's.
    std::optional<std::string> text(std::string_view path) const;
    // The Image's sprite name ("" for none).
    std::optional<std::string> sprite(std::string_view path) const;
    std::optional<float> fill(std::string_view path) const;
    // Active in the hierarchy (shown), not just its own flag.
    std::optional<bool> active(std::string_view path) const;
    std::optional<int> siblingIndex(std::string_view path) const;
    // The names of the children in sibling order (= draw and layer order).
    std::vector<std::string> childNames(std::string_view path, bool activeOnly = false) const;
    // Where the object is on its canvas.
    std::optional<Rect> rect(std::string_view path) const;

    // --- A player's actions ------------------------------------------------------------------
    // Taps the centre of the widget: down and up in one frame. Fails, with the reason, when the
    // object is missing, hidden, takes no taps, is covered (by another widget or an input mask)
    // or is not interactable; in the last two cases the tap still happened.
    UiResult click(std::string_view path);
    // Presses the widget's centre, moves by `delta` in `moves` equal steps and releases, one
    // frame per event. Fails like click when the press does not reach the widget.
    UiResult drag(std::string_view path, Vec2 delta, int moves = 4);
    // Taps an input field and types `text` in the same frame (Backspace and Enter through pressKey).
    UiResult type(std::string_view path, std::string_view text);
    // A key going down and up in one frame.
    void pressKey(KeyCode key);
    // Taps a toggle if it is not already `on`.
    UiResult setToggle(std::string_view path, bool on);
    // Taps a slider at the place of `value`.
    UiResult setSlider(std::string_view path, float value);
    // Raw pointer events at a canvas point, one frame each.
    void pointerDown(Vec2 point);
    void pointerMove(Vec2 point);
    void pointerUp(Vec2 point);
    // The touch taken away at the point, as when the game's window loses it: no click.
    void pointerCancel(Vec2 point);

    // Runs every playing one-shot clip animation to its end (end events included), again while
    // end events start new ones. Returns how many clips it finished.
    int finishAnimations();

    // --- Records -----------------------------------------------------------------------------
    const std::vector<HapticPulse>& haptics() const { return subsystems_.device->haptics(); }
    const std::vector<std::string>& openedUrls() const { return subsystems_.device->openedUrls(); }

private:
    struct Target;
    // The object at `path` shown on an active canvas, with the point a finger would touch.
    std::optional<Target> locate(std::string_view path, UiResult& failure) const;
    // Why a press at `point` would not reach `object` now; empty when it would.
    std::string obstacle(std::string_view path, Object& object, Vec2 point) const;

    ManualClock clock_;
    std::unique_ptr<Engine> engine_;
    StandardSubsystems subsystems_;
    float frameDelta_;
};

}  // namespace engine::testing
