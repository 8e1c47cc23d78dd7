#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Prefetch.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;
class Engine;
class Time;
class FieldReader;
class Collider;

// The editor-set argument of a bound method (a button's "arg", an animation event's value).
using MethodArg = nlohmann::json;
using RoutineId = std::uint64_t;

// Base of every behaviour attached to a scene object. The engine calls the hooks below; each runs
// under the failure guard, so an exception is logged and the next hook still runs.
class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override;

    Object& object() const { return *object_; }
    Object* objectPtr() const { return object_; }
    // The engine and clock of the object's scene, kept on the component: per-frame hooks ask for
    // the clock all the time.
    Engine& engine() const { return *engine_; }
    Time& time() const { return *time_; }

    // A disabled component gets no hooks (its object may still be active).
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // How many cache lines the component spans, from its type's size where whoever made it knew
    // the type (addComponent, a registered type): a unit taken from its pool asks for all of them
    // ahead of its take. 1 when not known.
    std::uint8_t lines() const { return lines_; }
    // Asks for every line after the first (which holds the count, so it must be here by now).
    void prefetchRest() const {
        const char* at = reinterpret_cast<const char*>(this);
        for (std::size_t line = 1; line < lines_; ++line) prefetch(at + 64 * line);
    }
    void noteSize(std::size_t bytes) {
        lines_ = static_cast<std::uint8_t>(std::clamp<std::size_t>((bytes + 63) / 64, 1, 16));
    }

    // --- Hooks -------------------------------------------------------------------------------
    // Creation: once, when the component first belongs to the live scene (for a template, after
    // every field and part reference of the whole instance is set). Runs even if inactive.
    virtual void onCreate() {}
    // Each time the component becomes active and enabled (after onCreate), and when it stops.
    // The base versions note that they were reached, as the repeating hooks below do: a component
    // whose switching on and off turns out to do nothing is then passed by (see quiet_). So an
    // override must not call Component's own version.
    virtual void onEnable() { noHooks_ |= kNoEnable; }
    virtual void onDisable() { noHooks_ |= kNoDisable; }
    // First frame: once, before its first per-frame hook, in the first frame it is active.
    virtual void start() {}
    // The three repeating hooks. The engine walks, for each, only the components that override
    // it: these base versions note that they were reached, and the component leaves that walk
    // after its first call. So an override must not call Component's own (empty) version.
    // Per frame, after input and before animations, routines and rendering.
    virtual void update() { noHooks_ |= kNoUpdate; }
    // Every fixed physics step (0.02 s of scaled time), before the physics world steps.
    virtual void fixedUpdate() { noHooks_ |= kNoFixedUpdate; }
    // End of frame: after every per-frame hook, animation, routine and the render.
    virtual void lateUpdate() { noHooks_ |= kNoLateUpdate; }
    // When the object is freed at the end of the frame it was destroyed in (or at shutdown).
    virtual void onDestroy() {}
    // Trigger contacts of this object's colliders, delivered after the physics step. As above,
    // the base versions note that they were reached, and the component is not told again: so
    // an override must not call Component's own version.
    virtual void onTriggerEnter(Collider* other) { noHooks_ |= kNoTriggerEnter; }
    virtual void onTriggerExit(Collider* other) { noHooks_ |= kNoTriggerExit; }
    // Whether a trigger enter (or exit) may do something here: not once the base's was reached.
    bool hearsTriggerEnter() const { return !(noHooks_ & kNoTriggerEnter); }
    bool hearsTriggerExit() const { return !(noHooks_ & kNoTriggerExit); }

    // Reads this component's editor-set values from a template. Unknown fields are reported by
    // the reader; the default reads nothing.
    virtual void readFields(FieldReader& reader) {}
    virtual std::string_view typeName() const { return "Component"; }

    // Asks for the memory that the fixed-step hook will read through the component's own links
    // (its record, its body), a few components ahead of its turn in that pass. Only components
    // that set warmsAhead are asked: a call on each of thousands would cost more than it saves.
    virtual void warmAhead() const {}
    bool warmsAhead() const { return warmsAhead_; }

    // --- Bound methods (button actions, animation events) -----------------------------------
    void bindMethod(std::string name, std::function<void()> method);
    void bindMethod(std::string name, std::function<void(const MethodArg&)> method);
    bool hasMethod(std::string_view name) const;
    // Calls the bound method; returns false when there is none. Exceptions pass to the caller.
    bool invokeMethod(std::string_view name, const MethodArg& arg = {});

    // --- Routines ------------------------------------------------------------------------------
    // Starts a resumable step hosted by this component. Its first segment runs now, inside this
    // call; afterwards it is resumed once per frame (after animations, before rendering) until it
    // returns true. It ends silently when the host is deactivated or destroyed, and ends with an
    // exception entry in the log when a segment throws.
    RoutineId startRoutine(std::function<bool()> step);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    template <class T>
    Ref<T> refAs() {
        return Ref<T>(dynamic_cast<T*>(this));
    }

private:
    friend class Object;
    friend class Engine;
    friend class MessageReceivers;

    // How many methods have been bound so far on components attached to an object (see
    // MessageReceivers).
    static std::uint64_t methodBinds() { return methodBinds_; }
    inline static std::uint64_t methodBinds_ = 0;

    // What switching the component on and off reads and writes comes first, beside the
    // lifetime flag, so that it takes one cache line.
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledHookDone_ = false;  // onEnable ran and onDisable has not yet
    bool active_ = false;           // getting hooks from the engine
    enum : std::uint8_t {
        kNoUpdate = 1,
        kNoFixedUpdate = 2,
        kNoLateUpdate = 4,
        kNoEnable = 8,
        kNoDisable = 16,
        kNoTriggerEnter = 32,
        kNoTriggerExit = 64
    };
    // The hooks of the switch and of the frame (the trigger hooks are not: see quiet_).
    static constexpr std::uint8_t kNoHooksAtAll = kNoUpdate | kNoFixedUpdate | kNoLateUpdate | kNoEnable | kNoDisable;
    std::uint8_t noHooks_ = 0;  // hooks found not overridden (see update)
    // Switching it on and off is known to do nothing: it has started, overrides no hook of the
    // switch or of the frame and hosts no routine. The engine then leaves it out of the switch
    // altogether (not active, not counted, its object passes it by without reading it) until it
    // hosts a routine. A pooled unit's plain components (its layout rects, texts, its unit class)
    // are switched with the unit at every take and give-back, after a second of rest each time.
    bool quiet_ = false;
    std::uint8_t lines_ = 1;  // see lines()
    bool warmsAhead_ = false;  // see warmAhead()
    // Places in the engine's hook lists (pending start, fixed step, frame, end of frame); -1
    // when not in one.
    int hookSlot_[4] = {-1, -1, -1, -1};
    int routineCount_ = 0;
    Object* object_ = nullptr;
    Engine* engine_ = nullptr;
    Time* time_ = nullptr;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using Method = std::function<void(const MethodArg&)>;
    // Shared, so a call holds its method without copying it (it may rebind itself while it runs).
    using Methods = std::unordered_map<std::string, std::shared_ptr<const Method>, NameHash, std::equal_to<>>;
    // Made at the first bind: most components bind nothing, and a message passes them by
    // without hashing its name; the component stays small for the walks that pass it.
    std::unique_ptr<Methods> methods_;
    // The bound method, or null.
    const std::shared_ptr<const Method>* findMethod(std::string_view name) const {
        if (!methods_) return nullptr;
        auto it = methods_->find(name);
        return it == methods_->end() ? nullptr : &it->second;
    }
    Methods& methods() {
        if (!methods_) methods_ = std::make_unique<Methods>();
        return *methods_;
    }
    // Both bindMethod forms end here.
    void keepMethod(std::string name, std::shared_ptr<const Method> method);

protected:
    void setWarmsAhead() { warmsAhead_ = true; }
};

}  // namespace engine
