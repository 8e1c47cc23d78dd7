/*
 * Drives a whole engine from test code: actions queue input events, a frame delivers them, and the
 * outcome is read back. An action on a widget resolves its path with locate(), asks obstacle()
 * what would stop a press, then queues the events and steps. The obstacle is worked out before the
 * frame because handlers may move, hide or destroy widgets while it runs. Queued input has no
 * effect until a step, so the action methods run their own frames. Lookups and reads run none and
 * show the scene as it stands.
 */
#include "engine/testing/Driver.h"

#include <algorithm>

#include <SDL_keycode.h>

#include "engine/anim/Animation.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {
namespace {

UiResult failure(std::string why) { return {false, std::move(why)}; }
UiResult success() { return {true, {}}; }

std::string named(std::string_view path) { return "'" + std::string(path) + "'"; }

// Looks at the object's own components only. A label inside a button therefore takes no pointer by
// this test, although a tap on it would climb to the button.
bool takesPointer(const Object& o) {
    return std::any_of(o.components().begin(), o.components().end(), [](const auto& c) {
        return c->alive() && c->enabled() && dynamic_cast<PointerTarget*>(c.get());
    });
}

}  // namespace

// A snapshot for use within one action: the pointer is bare and the rectangle is the layout at
// lookup time, so anything needed after a step() must be held through a Ref.
struct Driver::Target {
    Object* object;
    Rect rect;
};

Driver::Driver(DriverOptions options) : frameDelta_(options.frameDelta) {
    // The engine keeps a pointer to clock_, so the clock has to outlive it; clock_ is declared
    // before engine_ for that reason.
    engine_ = std::make_unique<Engine>(Engine::Config{&clock_, true});
    auto catalogue = options.catalogue;
    // A catalogue passed in the options is shared as it is, and the assets folder is then not
    // read.
    if (!catalogue) {
        catalogue = std::make_shared<AssetCatalogue>();
        catalogue->loadDirectory(std::string(GH_SOURCE_DIR) + "/assets");
    }
    StandardOptions standard;
    standard.catalogue = std::move(catalogue);
    standard.loadMode = options.loadMode;
    standard.platform = options.platform;
    standard.launchBrowser = false;
    subsystems_ = installStandardSubsystems(*engine_, standard);
}

// Members are destroyed in reverse order, which would end subsystems_ before engine_. Resetting
// the engine here tears it down while the other members still exist.
Driver::~Driver() { engine_.reset(); }

void Driver::step(float delta) {
    // Time moves before the frame runs, so code that reads the clock during the frame already sees
    // the new time.
    clock_.advance(delta);
    engine_->frame(delta);
}

void Driver::steps(int count, float delta) {
    for (int i = 0; i < count; ++i) step(delta);
}

bool Driver::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    // One more check, for the effect of the last frame. With maxFrames 0 no frame runs and the
    // answer is simply whether the condition holds now.
    return done();
}

Object* Driver::find(std::string_view path) const { return engine_->find(path); }

Object* Driver::spawn(const std::string& address, Object* parent) {
    // An address that resolves to no template gives null rather than an error.
    auto tmpl = catalogue().resolveTemplate(address);
    return tmpl ? tmpl->instantiate(parent) : nullptr;
}

Renderer* Driver::addOffscreenRenderer(int width, int height, std::string* error) {
    RenderConfig config;
    config.target = RenderTarget::Offscreen;
    config.width = width;
    config.height = height;
    RendererResult created = Renderer::create(config);
    if (!created.renderer) {
        if (error) *error = created.error;
        return nullptr;
    }
    return &engine().addSubsystem(std::move(created.renderer));
}

std::optional<std::string> Driver::text(std::string_view path) const {
    Object* o = find(path);
    if (!o) return std::nullopt;
    // On an object with both components the Text wins.
    if (auto* t = o->getComponent<Text>()) return t->text();
    if (auto* f = o->getComponent<InputField>()) return f->text();
    return std::nullopt;
}

std::optional<std::string> Driver::sprite(std::string_view path) const {
    Object* o = find(path);
    auto* image = o ? o->getComponent<Image>() : nullptr;
    if (!image) return std::nullopt;
    return image->spriteName();
}

std::optional<float> Driver::fill(std::string_view path) const {
    Object* o = find(path);
    auto* image = o ? o->getComponent<Image>() : nullptr;
    if (!image) return std::nullopt;
    return image->fillAmount();
}

std::optional<bool> Driver::active(std::string_view path) const {
    Object* o = find(path);
    if (!o) return std::nullopt;
    return o->activeInHierarchy();
}

std::optional<int> Driver::siblingIndex(std::string_view path) const {
    Object* o = find(path);
    if (!o) return std::nullopt;
    return o->siblingIndex();
}

std::vector<std::string> Driver::childNames(std::string_view path, bool activeOnly) const {
    std::vector<std::string> names;
    if (Object* o = find(path))
        for (Object* child : o->children())
            if (!activeOnly || child->activeSelf()) names.push_back(child->name());
    return names;
}

std::optional<Rect> Driver::rect(std::string_view path) const {
    Object* o = find(path);
    if (!o) return std::nullopt;
    // Activity is not checked here, so a hidden object still reports its rectangle as long as it
    // has a canvas above it.
    auto node = Canvas::nodeOf(*o);
    if (!node) return std::nullopt;
    return node->rect;
}

// Writes to `result` only when it returns nullopt, so callers can hand `result` straight back. The
// checks go from missing to hidden to off canvas, so the message names the first thing that is
// wrong.
std::optional<Driver::Target> Driver::locate(std::string_view path, UiResult& result) const {
    Object* o = find(path);
    if (!o) {
        result = failure("no object at " + named(path));
        return std::nullopt;
    }
    if (!o->activeInHierarchy()) {
        result = failure(named(path) + " is hidden");
        return std::nullopt;
    }
    // canvasOf() gives the outermost canvas, so for nested canvases it is the outer one that has
    // to be active and enabled.
    Canvas* canvas = Canvas::canvasOf(*o);
    auto node = Canvas::nodeOf(*o);
    if (!canvas || !canvas->isActiveAndEnabled() || !node) {
        result = failure(named(path) + " is not on an active canvas");
        return std::nullopt;
    }
    return Target{o, node->rect};
}

std::string Driver::obstacle(std::string_view path, Object& object, Vec2 point) const {
    // The mask is tested before the receiver because receiverAt() gives null for a masked point,
    // which would lose the reason.
    RaycastHit hit = subsystems_.events->raycast(point);
    if (dynamic_cast<InputMask*>(hit.widget)) return named(path) + " is masked by the input mask " + named(hit.object->path());
    Component* receiver = subsystems_.events->receiverAt(point);
    // A hit on a child, such as a button's label, climbs to the nearest enabled receiver, so the
    // press still counts as reaching the object. The receiver has to sit on this very object, not
    // on one above it.
    if (receiver && &receiver->object() == &object) return {};
    // Checks the viewport of each enabled scroll view above the object. With a viewport from y
    // -200 to 200 and a point at y -260, the message is "scrolled out of view", even if some other
    // widget lies at that point.
    for (Object* o = object.parent(); o; o = o->parent()) {
        auto* scroll = o->getComponent<ScrollView>();
        auto node = scroll && scroll->enabled() ? Canvas::nodeOf(*o) : std::nullopt;
        if (node && !node->rect.contains(point)) return named(path) + " is scrolled out of view";
    }
    if (!hit) return "nothing takes a tap at the centre of " + named(path);
    return named(path) + " is covered by " + named(hit.object->path());
}

UiResult Driver::click(std::string_view path) {
    UiResult result;
    auto target = locate(path, result);
    if (!target) return result;
    if (!takesPointer(*target->object)) return failure(named(path) + " takes no taps");
    Vec2 point = target->rect.center();
    std::string blocked = obstacle(path, *target->object, point);
    // Held as a Ref because the click's handlers run inside step() and may destroy the object.
    Ref<Object> clicked(target->object);
    input().pushPointer(PointerPhase::Down, point);
    input().pushPointer(PointerPhase::Up, point);
    step();
    // The EventSystem's record of clicks decides success; the obstacle found earlier only explains
    // a failure. With no obstacle and no click, the widget received the press but did not accept
    // it.
    for (const auto& o : events().clickedThisFrame())
        if (o.get() == clicked.get() && clicked) return success();
    if (!blocked.empty()) return failure(blocked);
    return failure(named(path) + " is not interactable");
}

UiResult Driver::drag(std::string_view path, Vec2 delta, int moves) {
    UiResult result;
    auto target = locate(path, result);
    if (!target) return result;
    Vec2 start = target->rect.center();
    std::string blocked = obstacle(path, *target->object, start);
    // At least one move, which also keeps the division below from dividing by zero.
    moves = std::max(moves, 1);
    pointerDown(start);
    // Each position is computed from the start, so rounding does not add up. A delta of (0, 200)
    // in 4 moves visits offsets 50, 100, 150 and 200, and the release then comes at the last of
    // these.
    for (int i = 1; i <= moves; ++i) pointerMove(start + delta * (static_cast<float>(i) / static_cast<float>(moves)));
    pointerUp(start + delta);
    // The frames run even when the press is blocked; the result tells only whether the press could
    // reach the widget, not what the drag changed.
    return blocked.empty() ? success() : failure(blocked);
}

UiResult Driver::type(std::string_view path, std::string_view text) {
    UiResult result;
    auto target = locate(path, result);
    if (!target) return result;
    Ref<InputField> field(target->object->getComponent<InputField>());
    if (!field) return failure(named(path) + " is not an input field");
    Vec2 point = target->rect.center();
    std::string blocked = obstacle(path, *target->object, point);
    input().pushPointer(PointerPhase::Down, point);
    input().pushPointer(PointerPhase::Up, point);
    // The text can share the frame with the tap because pointer events are delivered before keys:
    // the press focuses the field, then the text goes to it.
    input().pushText(std::string(text));
    step();
    // Focus after the frame is the proof that the tap arrived; the field's content is not compared
    // with `text`.
    if (field && field->focused()) return success();
    if (!blocked.empty()) return failure(blocked);
    return failure(named(path) + " is not interactable");
}

void Driver::pressKey(KeyCode key) {
    input().pushKey(key, true);
    input().pushKey(key, false);
    step();
}

UiResult Driver::setToggle(std::string_view path, bool on) {
    Object* o = find(path);
    auto* toggle = o ? o->getComponent<Toggle>() : nullptr;
    if (!toggle) return failure("no toggle at " + named(path));
    // A toggle already in the wanted state succeeds without a tap or a frame, even if it is hidden
    // or covered.
    if (toggle->isOn() == on) return success();
    return click(path);
}

UiResult Driver::setSlider(std::string_view path, float value) {
    UiResult result;
    auto target = locate(path, result);
    if (!target) return result;
    Ref<Slider> slider(target->object->getComponent<Slider>());
    if (!slider) return failure("no slider at " + named(path));
    float span = slider->maxValue() - slider->minValue();
    // Turns the value into a fraction of the range. From 0 to 10, the value 2.5 gives 0.25, which
    // on a rectangle at x -100 and 200 wide is a tap at x -50. Values out of range go to the
    // nearer end, and an empty range gives 0 instead of a division by zero.
    float t = span > 0.0f ? std::clamp((value - slider->minValue()) / span, 0.0f, 1.0f) : 0.0f;
    Vec2 point{target->rect.x + t * target->rect.width, target->rect.center().y};
    std::string blocked = obstacle(path, *target->object, point);
    input().pushPointer(PointerPhase::Down, point);
    input().pushPointer(PointerPhase::Up, point);
    step();
    if (!blocked.empty()) return failure(blocked);
    // The Ref is tested first because a handler may have destroyed the slider during the step.
    if (slider && !slider->usable()) return failure(named(path) + " is not interactable");
    return success();
}

void Driver::pointerDown(Vec2 point) {
    input().pushPointer(PointerPhase::Down, point);
    step();
}

void Driver::pointerMove(Vec2 point) {
    input().pushPointer(PointerPhase::Move, point);
    step();
}

void Driver::pointerUp(Vec2 point) {
    input().pushPointer(PointerPhase::Up, point);
    step();
}

void Driver::pointerCancel(Vec2 point) {
    input().pushPointer(PointerPhase::Cancel, point);
    step();
}

int Driver::finishAnimations() {
    int finished = 0;
    // End events may open further layers with their own openings; a bounded number of rounds
    // keeps a clip that restarts itself from looping here for ever.
    for (int round = 0; round < 16; ++round) {
        // Collected before any is finished, and as Refs: finish() runs end events, which may
        // destroy other animations in this list or start new ones. New ones are picked up by the
        // next round. Looping clips are left out since they have no end to reach.
        std::vector<Ref<Animation>> playing;
        for (Object* top : engine_->topLevelObjects())
            for (Animation* a : top->getComponentsInChildren<Animation>())
                if (a->isActiveAndEnabled() && a->isPlaying() && !a->clip(a->currentClip())->loop) playing.emplace_back(a);
        if (playing.empty()) break;
        for (auto& a : playing)
            if (Animation* anim = a.get(); anim && anim->finish()) ++finished;
    }
    // Counts finishes, not animations: one that its end event starts again is counted once for
    // each round it finishes in.
    return finished;
}

}  // namespace engine::testing
