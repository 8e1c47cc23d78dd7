#include "engine/core/Engine.h"

#include <algorithm>
#include <iterator>
#include <thread>

#include "engine/core/Guard.h"
#include "engine/core/LargePages.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

// Runs one hook of a component under the failure guard; the component's name is asked for only
// when the hook failed, since the hooks run thousands of times a frame.
template <class F>
void guardedHook(const Component& c, F&& f) {
    guardedNamed([&c] { return std::string(c.typeName()); }, std::forward<F>(f));
}

}  // namespace

Engine::Engine() : Engine(Config{}) {}

Engine::Engine(Config config)
    : config_(config),
      ownClock_(config.clock ? nullptr : std::make_unique<SystemClock>()),
      time_(config.clock ? *config.clock : *ownClock_) {
    if (g_current) Log::error("a second engine was created while one is running; the new one takes over");
    g_current = this;
    if (config_.largePages) large_pages::prepare();
    Log::setMainThread(std::this_thread::get_id());
    sceneRoot_ = std::unique_ptr<Object>(new Object("<scene>", this));
    sceneRoot_->inScene_ = true;
    sceneRoot_->isSceneRoot_ = true;
    sceneRoot_->activeInHierarchy_ = true;
}

Engine::~Engine() {
    shutdown();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::instance() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

template <class F>
void Engine::eachSubsystem(const char* what, F&& fn) {
    const std::size_t count = subsystems_.size();
    for (std::size_t i = 0; i < count && i < subsystems_.size(); ++i) guarded(what, [&] { fn(*subsystems_[i]); });
}

Engine* Engine::current() { return g_current; }

void Engine::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    for (Object* o : topLevelObjects()) o->destroy();
    flushDestroyed();
    eachSubsystem("subsystem shutdown", [](Subsystem& s) { s.shutdown(); });
    routines_.clear();
    subsystems_.clear();
    subsystemsSerial_ = ++lastSubsystemsSerial_;
}

void Engine::frame(float unscaledDelta) {
    if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    time_.beginFrame(unscaledDelta);
    runPosted();
    runPhysics();
    eachSubsystem("input", [](Subsystem& s) { s.deliverInput(); });
    runComponentHooks();
    eachSubsystem("animation", [](Subsystem& s) { s.animate(); });
    runRoutines();
    if (!config_.headless)
        eachSubsystem("render", [](Subsystem& s) { s.render(); });
    runEndOfFrame();
    flushDestroyed();
    compactActive();
    compactChildren();
    if (config_.largePages) large_pages::adviseGrowth();
}

void Engine::runFrames(int count, float unscaledDelta) {
    for (int i = 0; i < count; ++i) frame(unscaledDelta);
}

void Engine::runPosted() {
    std::vector<Posted> due;
    {
        std::lock_guard lock(postedMutex_);
        double now = time_.unscaledTime_;
        for (auto& p : posted_) {
            // A delay is counted from the first frame that sees the call: other threads cannot
            // read the frame clock safely.
            if (p.due < 0.0) p.due = now - p.due;
        }
        auto split = std::stable_partition(posted_.begin(), posted_.end(),
                                           [now](const Posted& p) { return p.due > now; });
        std::move(split, posted_.end(), std::back_inserter(due));
        posted_.erase(split, posted_.end());
    }
    for (auto& p : due) guarded("main-thread call", p.fn);
}

void Engine::post(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back({0.0, std::move(fn)});
}

void Engine::postDelayed(float seconds, std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    // Stored negative until the main thread fixes the due time (see runPosted).
    double delay = seconds > 0.0f ? seconds : 0.0;
    posted_.push_back({delay > 0.0 ? -delay : 0.0, std::move(fn)});
}

void Engine::runPhysics() {
    const double step = time_.fixedDeltaTime_;
    fixedAccumulator_ += time_.deltaTime_;
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxFixedSteps) {
        fixedAccumulator_ -= step;
        ++steps;
        time_.inFixedStep_ = true;
        // A component that has not had its first-frame hook yet gets it before its first step.
        runStartHooks();
        runHook(kFixedHook, Component::kNoFixedUpdate, [](Component* c) { c->fixedUpdate(); });
        eachSubsystem("physics", [&](Subsystem& s) { s.physicsStep(static_cast<float>(step)); });
        time_.inFixedStep_ = false;
    }
    // Past the cap the game slows down rather than running ever more steps.
    if (steps == kMaxFixedSteps && fixedAccumulator_ > step) fixedAccumulator_ = 0.0;
}

void Engine::listHook(Component& c, Hook hook) {
    HookList& list = hooks_[hook];
    c.hookSlot_[hook] = static_cast<int>(list.items.size());
    list.items.push_back(&c);
}

void Engine::unlistHook(Component& c, Hook hook) {
    const int slot = c.hookSlot_[hook];
    if (slot < 0) return;
    hooks_[hook].items[static_cast<std::size_t>(slot)] = nullptr;
    ++hooks_[hook].holes;
    c.hookSlot_[hook] = -1;
}

namespace {

// The rest of a listed component's lines, and the lines of its object that the fixed step reads
// most (the parent link, the transform). The component's first line (which holds its size and its
// object) must be here by now.
void warmRest(const Component& c) {
    c.prefetchRest();
    const Object& o = c.object();
    prefetch(&o);
    const char* t = reinterpret_cast<const char*>(&o.transform());
    prefetch(t);
    prefetch(t + sizeof(Transform) - 1);
}

}  // namespace

// Calls one repeating hook on the listed components that have started, in activation order; a
// component listed during the walk waits for the next one. One whose hook turned out to be the
// base's (which does nothing) leaves the list for good.
template <class Call>
void Engine::runHook(Hook hook, std::uint8_t notOverridden, Call call) {
    std::vector<Component*>& items = hooks_[hook].items;
    const std::size_t n = items.size();
    // The listed components lie apart in memory: the walk asks for the first line of each a few
    // places ahead of its turn. The fixed step's hooks (a bullet's flight, a drop's pull) also
    // read the rest of the component, its object and what it links to, all apart again: that
    // pass asks in three stages, each reading only what the one before asked for. First the
    // component's first line, then the rest of it and its object, then, for a component that
    // asks for it, what it links to. The other passes' hooks read little of that (a bullet's
    // frame hook reads one flag), and asking for any of it there cost more than it saved. The
    // list holds no component that died: a gone one leaves its slot null.
    constexpr std::size_t kAhead = 6;
    const bool deep = hook == kFixedHook;
    const std::size_t firstAhead = deep ? 2 * kAhead : kAhead;
    for (std::size_t i = 0; i < n && i < firstAhead; ++i) prefetch(items[i]);
    if (deep)
        for (std::size_t i = 0; i < n && i < kAhead; ++i)
            if (const Component* c = items[i]) warmRest(*c);
    for (std::size_t i = 0; i < n; ++i) {
        if (i + firstAhead < n) prefetch(items[i + firstAhead]);
        if (deep) {
            if (i + kAhead < n)
                if (const Component* c = items[i + kAhead]) warmRest(*c);
            if (i + kAhead / 2 < n)
                if (const Component* c = items[i + kAhead / 2]; c && c->warmsAhead()) c->warmAhead();
        }
        Component* c = items[i];
        if (!c || !c->started_) continue;
        guardedHook(*c, [&] { call(c); });
        if ((c->noHooks_ & notOverridden) && c->hookSlot_[hook] == static_cast<int>(i)) unlistHook(*c, hook);
    }
}

void Engine::runStartHooks() {
    std::vector<Component*>& pending = hooks_[kStartHook].items;
    const std::size_t n = pending.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = pending[i];
        if (!c) continue;
        unlistHook(*c, kStartHook);
        if (c->started_) continue;
        c->started_ = true;
        guardedHook(*c, [c] { c->start(); });
    }
}

void Engine::runComponentHooks() {
    runStartHooks();
    runHook(kUpdateHook, Component::kNoUpdate, [](Component* c) { c->update(); });
}

void Engine::runRoutines() {
    const std::int64_t frame = time_.frameCount_;
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Routine* r = &routines_[i];
        if (r->done || r->startedFrame == frame) continue;
        Component* host = r->host.get();
        if (!host || !host->isActiveAndEnabled()) {
            r->done = true;
            continue;
        }
        // The step may start routines (growing the list), so keep no reference across the call.
        auto step = std::move(r->step);
        bool finished = true;
        guarded("routine", [&] { finished = step(); });
        r = &routines_[i];
        if (finished) r->done = true;
        else if (!r->done) r->step = std::move(step);
    }
    std::vector<Component*> ended;
    for (auto& r : routines_)
        if (r.done)
            if (Component* host = r.host.get()) ended.push_back(host);
    for (Component* h : ended) --h->routineCount_;
    std::erase_if(routines_, [](const Routine& r) { return r.done; });
}

RoutineId Engine::startRoutine(Component& host, std::function<bool()> step) {
    RoutineId id = nextRoutineId_++;
    if (!host.isActiveAndEnabled()) {
        Log::warning(std::string("a routine was not started: its host '") + host.object().path() +
                     "' is not active");
        return 0;
    }
    bool finished = true;
    guarded("routine", [&] { finished = step(); });
    if (finished || !host.isActiveAndEnabled()) return id;
    routines_.push_back({id, Ref<Component>(&host), std::move(step), time_.frameCount_});
    ++host.routineCount_;
    if (host.quiet_) wake(host);  // switching it off must stop the routine
    return id;
}

void Engine::stopRoutine(RoutineId id) {
    for (auto& r : routines_) {
        if (r.id != id || r.done) continue;
        r.done = true;
    }
}

void Engine::stopRoutinesOf(Component& host) {
    if (host.routineCount_ == 0) return;
    for (auto& r : routines_)
        if (!r.done && r.host.get() == &host) r.done = true;
}

void Engine::runEndOfFrame() {
    runHook(kLateHook, Component::kNoLateUpdate, [](Component* c) { c->lateUpdate(); });
    eachSubsystem("end of frame", [](Subsystem& s) { s.endOfFrame(); });
}

void Engine::activate(Component& c) {
    if (c.active_ || c.quiet_ || !c.alive()) return;
    c.active_ = true;
    ++activeCount_;
    if (!c.started_) listHook(c, kStartHook);
    if (!(c.noHooks_ & Component::kNoFixedUpdate)) listHook(c, kFixedHook);
    if (!(c.noHooks_ & Component::kNoUpdate)) listHook(c, kUpdateHook);
    if (!(c.noHooks_ & Component::kNoLateUpdate)) listHook(c, kLateHook);
    if (!c.enabledHookDone_) {
        c.enabledHookDone_ = true;
        guardedHook(c, [&c] { c.onEnable(); });
    }
}

void Engine::deactivate(Component& c) {
    if (!c.active_) return;
    c.active_ = false;
    --activeCount_;
    for (int h = 0; h < kHookCount; ++h) unlistHook(c, static_cast<Hook>(h));
    stopRoutinesOf(c);
    if (c.enabledHookDone_) {
        c.enabledHookDone_ = false;
        guardedHook(c, [&c] { c.onDisable(); });
    }
    if (!c.active_ && c.started_ && c.routineCount_ == 0 && (c.noHooks_ & Component::kNoHooksAtAll) == Component::kNoHooksAtAll)
        c.quiet_ = true;
}

void Engine::wake(Component& c) {
    // Back in the switch, in the state it would have had: active when it and its object are on
    // (its onEnable, the base one, has nothing to run).
    c.quiet_ = false;
    c.object_->forgetQuiet(c);
    if (c.created_ && c.isActiveAndEnabled()) {
        c.active_ = true;
        c.enabledHookDone_ = true;
        ++activeCount_;
    }
}

void Engine::compactActive() {
    // As with children: a list is closed up once its holes are a quarter of it, so a long list
    // (every effect's per-frame hook) that loses a few entries a frame is not rewritten each frame.
    for (int h = 0; h < kHookCount; ++h) {
        HookList& list = hooks_[h];
        if (list.holes == 0 || list.holes * 4 < list.items.size()) continue;
        std::size_t out = 0;
        for (Component* c : list.items) {
            if (!c) continue;
            c->hookSlot_[h] = static_cast<int>(out);
            list.items[out++] = c;
        }
        list.items.resize(out);
        list.holes = 0;
    }
}

void Engine::queueChildCompaction(Object& parent) {
    if (parent.compactQueued_) return;
    parent.compactQueued_ = true;
    holed_.push_back(parent.ref());
}

void Engine::compactChildren() {
    // A parent is compacted once its holes come to a quarter of its slots: a parent of thousands
    // (the pools' holders, the floating numbers' root) that loses a few children a frame is then
    // walked every few dozen frames, not every frame. Walks skip the holes meanwhile.
    std::size_t kept = 0;
    for (auto& ref : holed_) {
        Object* o = ref.get();
        if (!o) continue;
        if (o->childHoles_ > 0 && static_cast<std::size_t>(o->childHoles_) * 4 < o->children_.size()) {
            if (&holed_[kept] != &ref) holed_[kept] = std::move(ref);
            ++kept;
            continue;
        }
        o->compactQueued_ = false;
        o->compactChildren();
    }
    holed_.resize(kept);
}

std::size_t Engine::activeComponentCount() const { return activeCount_; }

void Engine::scheduleDestroy(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

void Engine::flushDestroyed() {
    // A destruction hook may destroy more objects; keep going until none are left.
    while (!graveyard_.empty()) {
        auto batch = std::move(graveyard_);
        graveyard_.clear();
        for (auto& root : batch) {
            std::vector<Object*> stack{root.get()};
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                for (auto& c : o->components_)
                    guardedHook(*c, [&c] { c->onDestroy(); });
                for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
                    if (*it) stack.push_back(it->get());
            }
        }
        batch.clear();
    }
}

std::vector<Object*> Engine::topLevelObjects() const { return sceneRoot_->children(); }

Object* Engine::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    return sceneRoot_->find(path);
}

Object* Engine::findActive(std::string_view name) const {
    std::vector<Object*> stack;
    for (auto it = sceneRoot_->children_.rbegin(); it != sceneRoot_->children_.rend(); ++it)
        if (*it) stack.push_back(it->get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (o->name() == name) return o;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            if (*it) stack.push_back(it->get());
    }
    return nullptr;
}

Object* Engine::adopt(std::unique_ptr<Object> object, Object* parent) {
    if (!object) return nullptr;
    return (parent ? parent : sceneRoot_.get())->adoptChild(std::move(object));
}

}  // namespace engine
