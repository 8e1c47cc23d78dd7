#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

// Runs the frames of the game on the main thread. One engine exists at a time (tests make a new
// one per test); `Engine::instance()` reaches it.
//
// Each frame, in this order:
//   1. posted main-thread calls that are due;
//   2. physics: the fixed steps due from accumulated *scaled* time (none at time scale 0, at
//      most kMaxFixedSteps); each step runs every active component's physics-step hook, then the
//      subsystems' physics step (the world steps and delivers its trigger events);
//   3. input: pending pointer and key events are delivered;
//   4. first-frame hooks of active components that have not had theirs, then per-frame hooks,
//      both in activation order; a component activated during a phase gets hooks from the next
//      phase on;
//   5. animations and tweens advance;
//   6. routines are resumed once each (a routine started this frame already ran its first
//      segment and waits for the next frame);
//   7. render;
//   8. end-of-frame hooks, then the subsystems' end of frame;
//   9. objects destroyed during the frame are freed.
class Engine {
public:
    static constexpr int kMaxFixedSteps = 8;

    struct Config {
        // Null: the system clock. Tests pass a ManualClock they keep advancing.
        Clock* clock = nullptr;
        bool headless = true;
        // The heap on large memory pages (see engine/core/LargePages.h): on for the game and
        // everything that runs its frames.
        bool largePages = true;
    };

    Engine();
    explicit Engine(Config config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& instance();
    static Engine* current();

    Time& time() { return time_; }
    bool headless() const { return config_.headless; }

    // Runs one frame of `unscaledDelta` seconds.
    void frame(float unscaledDelta);
    void runFrames(int count, float unscaledDelta);

    // Top-level objects in order, and lookups over the whole scene.
    std::vector<Object*> topLevelObjects() const;
    // By path from the top ("Root/UIRoot/ShopLayer"); inactive objects included.
    Object* find(std::string_view path) const;
    // The first active object with this name anywhere in the scene (depth-first).
    Object* findActive(std::string_view name) const;
    // Puts a detached object into the scene under `parent` (top level when null), as its last
    // child, keeping its local placement; its components get their creation hooks now.
    Object* adopt(std::unique_ptr<Object> object, Object* parent = nullptr);

    // Thread-safe: runs `fn` on the main thread at the start of the next frame (or, with a delay,
    // at the start of the first frame at least that many unscaled seconds later).
    void post(std::function<void()> fn);
    void postDelayed(float seconds, std::function<void()> fn);

    template <class T>
    T& addSubsystem(std::unique_ptr<T> system) {
        T& ref = *system;
        subsystems_.push_back(std::move(system));
        subsystemsSerial_ = ++lastSubsystemsSerial_;
        ref.attached(*this);
        return ref;
    }
    // Components ask for their subsystem each time they switch on and off: the answer for each
    // type is kept until the list of subsystems changes (or another engine asks).
    template <class T>
    T* subsystem() const {
        struct Kept {
            std::uint64_t serial = 0;
            T* system = nullptr;
        };
        thread_local Kept kept;
        if (kept.serial == subsystemsSerial_) return kept.system;
        T* found = nullptr;
        for (const auto& s : subsystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) {
                found = t;
                break;
            }
        kept = {subsystemsSerial_, found};
        return found;
    }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Number of components currently getting hooks (for benchmarks and tests); quiet ones (see
    // Component::quiet_) get none and are not counted.
    std::size_t activeComponentCount() const;
    std::size_t routineCount() const { return routines_.size(); }

    // Destroys every object now (hooks run), then the subsystems shut down.
    void shutdown();

private:
    friend class Object;
    friend class Component;

    struct Routine {
        RoutineId id;
        Ref<Component> host;
        std::function<bool()> step;
        std::int64_t startedFrame;
        bool done = false;
    };
    struct Posted {
        double due;  // unscaled time; 0 = next frame
        std::function<void()> fn;
    };

    void activate(Component& c);
    void deactivate(Component& c);
    // Takes a quiet component (see Component::quiet_) back into the switch.
    void wake(Component& c);
    RoutineId startRoutine(Component& host, std::function<bool()> step);
    void stopRoutine(RoutineId id);
    void stopRoutinesOf(Component& host);
    void scheduleDestroy(std::unique_ptr<Object> object);
    void runPosted();
    void runPhysics();
    // The hook lists, each in activation order: the components waiting for their first-frame
    // hook, and those that override the fixed-step, per-frame and end-of-frame hooks. Leaving a
    // list leaves a hole (null), closed at the end of a frame (see compactActive).
    enum Hook { kStartHook = 0, kFixedHook = 1, kUpdateHook = 2, kLateHook = 3, kHookCount = 4 };
    struct HookList {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };
    void listHook(Component& c, Hook hook);
    void unlistHook(Component& c, Hook hook);
    template <class Call>
    void runHook(Hook hook, std::uint8_t notOverridden, Call call);
    void runStartHooks();
    void runComponentHooks();
    void runRoutines();
    void runEndOfFrame();
    void flushDestroyed();
    void compactActive();
    void queueChildCompaction(Object& parent);
    void compactChildren();

    Config config_;
    std::unique_ptr<SystemClock> ownClock_;
    Time time_;
    std::unique_ptr<Object> sceneRoot_;
    HookList hooks_[kHookCount];
    std::size_t activeCount_ = 0;
    std::vector<Ref<Object>> holed_;  // parents with holes among their children (see compactChildren)
    std::vector<Routine> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<std::unique_ptr<Object>> graveyard_;
    // One pass over the subsystems there as it begins, by index: a subsystem added during the
    // pass (which may move the list) joins from the next pass on.
    template <class F>
    void eachSubsystem(const char* what, F&& fn);  // (used in Engine.cpp only)
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    // Names this engine's list of subsystems as it stands; renewed at each change (see subsystem).
    static inline std::uint64_t lastSubsystemsSerial_ = 0;
    std::uint64_t subsystemsSerial_ = ++lastSubsystemsSerial_;
    double fixedAccumulator_ = 0.0;
    bool quit_ = false;
    bool shutDown_ = false;
    std::mutex postedMutex_;
    std::vector<Posted> posted_;
};

}  // namespace engine
