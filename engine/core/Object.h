#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Object;

// The components of one object that answer one message, found at its first send with this record
// and kept for the next ones (an animation sends its end method at every end, by the thousand in
// a crowded battle): they hold until a method is bound on any attached component or a component
// is attached to the object. A send with it to another object or another message finds them again.
class MessageReceivers {
public:
    // Asks the memory for the first receiver and its method ahead of a send that is sure to
    // come: the record itself is warm then, and what it points at has mostly rested since the
    // last send.
    void prefetch() const {
        engine::prefetch(first_.component);
        engine::prefetch(first_.method.get());
    }

private:
    friend class Object;
    struct Receiver {
        Component* component = nullptr;
        std::shared_ptr<const std::function<void(const MethodArg&)>> method;
    };
    bool holds(const Object& object, std::string_view name) const;
    // The found receivers in the order of the object's components: the first here, the others
    // after it (a message mostly has one receiver, and it is read with the record).
    const Receiver& receiver(std::size_t i) const { return i == 0 ? first_ : more_[i - 1]; }
    void clear() {
        count_ = 0;
        first_ = Receiver{};
        more_.clear();  // keeps its room for the next finding
    }
    void add(Receiver receiver) {
        if (count_++ == 0) first_ = std::move(receiver);
        else more_.push_back(std::move(receiver));
    }

    Ref<Object> object_;
    std::string name_;
    std::uint64_t binds_ = 0;  // Component::methodBinds() as they were found
    std::uint32_t components_ = 0;
    std::uint32_t count_ = 0;
    // While its methods run: a send with it from one of them goes the plain way, so what runs
    // stays as it was found.
    bool sending_ = false;
    Receiver first_;
    std::vector<Receiver> more_;
};

// A scene object: a name, a tag, an active flag, a transform, ordered children and components.
//
// Ownership: a parent owns its children and an object owns its components. Objects at the top of
// the scene are owned by the engine. An object built away from the scene (`createDetached`, used
// by templates) is inert until it is attached: its components get their creation hooks then.
//
// Hooks run only while the object and all its parents are active. Destroying an object marks its
// whole subtree dead at once (handles read null, hooks stop) and frees it at the end of the frame.
class Object final : public Lifetime {
public:
    // A new object in the scene, as the last child of `parent` (top level when null).
    static Object* create(std::string name, Object* parent = nullptr);
    // A new object outside the scene; attach it with setParent or Engine::adopt.
    static std::unique_ptr<Object> createDetached(std::string name);

    ~Object() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and through every parent (and part of the live scene).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Null at the top of the scene and for a detached root.
    Object* parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
    int childCount() const { return static_cast<int>(children_.size()) - childHoles_; }
    Object* child(int index) const;
    // Children in sibling order (inactive ones included).
    std::vector<Object*> children() const;
    // Position among the parent's children, counting inactive ones.
    int siblingIndex() const;
    // Moves the object to `index` among its siblings; an index past the end makes it last.
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    // Moves the object under `parent` (top level when null), as its last child. keepWorld keeps
    // the world placement (the local one is recomputed); otherwise the local values stay.
    void setParent(Object* parent, bool keepWorld);
    bool isChildOf(const Object* ancestor) const;
    // Takes ownership of an object that has no parent and makes it the last child.
    Object* adoptChild(std::unique_ptr<Object> child);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Components. Lookups by type include derived types; "InChildren" lookups start at this
    // object and walk the subtree depth-first in sibling order.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->noteSize(sizeof(T));
        T* raw = component.get();
        attachComponent(std::move(component));
        return raw;
    }
    Component* attachComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The last answer is kept with its type: the same object is asked for the same component
    // again and again (a fighter by every bullet that touches it, an animated object for its
    // group). It holds until a component is attached, since components are only ever appended
    // and die only with their object.
    template <class T>
    T* getComponent() const {
        if (lookupType_ == &typeid(T) && (!lookupOwner_ || lookupOwner_->alive()))
            return lookupOwner_ ? static_cast<T*>(const_cast<void*>(lookupFound_)) : nullptr;
        T* found = nullptr;
        const Component* owner = nullptr;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) {
                found = t;
                owner = c.get();
                break;
            }
        lookupType_ = &typeid(T);
        lookupOwner_ = owner;
        lookupFound_ = found;
        return found;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && inScene_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& child : children_) {
            if (!child || (!includeInactive && !child->activeSelf_)) continue;
            if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent())
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    // A descendant by path of child names ("Top/Gold/Text"), inactive ones included; "" is self.
    Object* find(std::string_view path) const;
    // The first child with this name (not recursive).
    Object* findChild(std::string_view name) const;

    // Calls the method bound under `name` on every component of this object that has one.
    // Returns true when at least one component had it. Each call runs under the failure guard.
    bool sendMessage(std::string_view name, const MethodArg& arg = {});
    // The same, with the receivers kept in `receivers` from the last send of the same message to
    // this object while they still hold.
    bool sendMessage(MessageReceivers& receivers, std::string_view name, const MethodArg& arg = {});

    // Marks this object and its subtree dead now; frees them at the end of the frame.
    void destroy();
    bool destroyed() const { return !alive(); }

    // Changes on every take from a unit pool, so a late event for an earlier use is recognised.
    std::uint32_t generation() const { return generation_; }
    void bumpGeneration() { ++generation_; }

    // Asks for this object's slot in its parent's list of children, which leaving the parent
    // writes (the parent itself must be here: its list is read).
    void prefetchPlaceInParent() const {
        if (!parent_) return;
        const int index = slot_ - parent_->slotBase_;
        if (index >= 0 && static_cast<std::size_t>(index) < parent_->children_.size())
            prefetch(&parent_->children_[static_cast<std::size_t>(index)]);
    }
    // Asks the memory for the lists that switching this object on or off walks first (its
    // components and children), ahead of the switch: a unit taken from its pool has been idle
    // longest and lies cold.
    void prefetchLists() const {
        prefetch(components_.data());
        prefetch(children_.data());
    }
    // Then for the first few components themselves (their list must be here by now, or this
    // waits for it).
    void prefetchComponents() const {
        constexpr std::size_t kAhead = 8;  // within the quiet mask
        for (std::size_t i = 0; i < components_.size() && i < kAhead; ++i)
            if (!((quietMask_ >> i) & 1u)) prefetch(components_[i].get());
    }
    // Then for the rest of each of those components (their first lines must be here by now).
    void prefetchComponentRest() const {
        constexpr std::size_t kAhead = 8;
        for (std::size_t i = 0; i < components_.size() && i < kAhead; ++i)
            if (!((quietMask_ >> i) & 1u)) components_[i]->prefetchRest();
    }
    // The same one level down: the first few children (their list must be here by now), then
    // their lists (the children must be here by now), then their components (so must their lists),
    // then the rest of those.
    void prefetchChildren() const {
        for (std::size_t i = 0; i < children_.size() && i < kChildrenAhead; ++i)
            if (const Object* o = children_[i].get()) {
                prefetch(o);
                prefetch(reinterpret_cast<const char*>(o) + 64);
            }
    }
    void prefetchChildLists() const {
        for (std::size_t i = 0; i < children_.size() && i < kChildrenAhead; ++i)
            if (const Object* o = children_[i].get()) o->prefetchLists();
    }
    void prefetchChildComponents() const {
        for (std::size_t i = 0; i < children_.size() && i < kChildrenAhead; ++i)
            if (const Object* o = children_[i].get()) o->prefetchComponents();
    }
    void prefetchChildComponentRest() const {
        for (std::size_t i = 0; i < children_.size() && i < kChildrenAhead; ++i)
            if (const Object* o = children_[i].get()) o->prefetchComponentRest();
    }

    // Set on an object that an animation on an ancestor drives (a track naming it): the deaths of
    // such objects are counted, so those animations need not look at each of their targets every
    // frame to learn whether one went.
    void markAnimated() { animated_ = true; }
    // How many objects so marked have died (been destroyed or freed) in this program so far.
    static std::uint64_t animatedDeaths() { return animatedDeaths_; }

    bool inScene() const { return inScene_; }
    Engine& engine() const { return *engine_; }
    Ref<Object> ref() { return Ref<Object>(this); }
    // "Root/Child/Leaf", for log lines.
    std::string path() const;

private:
    static constexpr std::size_t kChildrenAhead = 8;
    friend class Engine;
    friend class Component;
    friend class MessageReceivers;

    explicit Object(std::string name, Engine* engine);

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
        for (const auto& child : children_)
            if (child) child->collectInChildren<T>(out, includeInactive);
    }

    std::unique_ptr<Object> detachFromParent();
    // Whether everything from `parent` up to the top leaves a child's placement as it is (no
    // offset, turn or scale), so the child's local placement is its world one.
    bool placesAsWorld(const Object* parent) const;
    void insertChild(std::unique_ptr<Object> child, int index);
    // Closes the holes detaching left in children_ (keeping the order) and renumbers the slots.
    void compactChildren() const;
    // Recomputes activeInHierarchy for the subtree and runs the enable/disable hooks that follow.
    void refreshActivity();
    // The subtree's switch once activeInHierarchy is to become `should` (apart from
    // refreshActivity: most moves between parents change nothing, and then cost only the test).
    void switchActivity(bool should);
    // Clears the quiet bit of a component that is no longer quiet.
    void forgetQuiet(const Component& c);
    void setInScene(bool inScene);
    void markSubtreeDead();
    // sendMessage from the component at `first` on, while `self` lives.
    bool sendFrom(std::size_t first, const Ref<Object>& self, std::string_view name, const MethodArg& arg);

    // What a switch on or off walks comes first (the flags, which sit beside the lifetime flag,
    // the parent, the components and the children), so that it takes as few cache lines as it
    // can: the components' list ends within the first 64 bytes.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool isSceneRoot_ = false;  // the engine's holder of the top-level objects
    bool compactQueued_ = false;
    bool animated_ = false;  // see markAnimated
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // In sibling order. A detached child leaves a null hole at its slot, so detaching is not a
    // search or a shift; the holes are closed at the end of a frame once they are a quarter of
    // the slots, or before anything asks for a position. Walks over children_ skip the holes.
    mutable std::vector<std::unique_ptr<Object>> children_;
    mutable int childHoles_ = 0;
    // This object's index in its parent's children_, plus the parent's slotBase_.
    mutable int slot_ = -1;
    // Added to every child's slot_. A pool's holder gives out its oldest child first, so its holes
    // gather at the front: closing such a run moves the rest down in one step and raises the base,
    // rather than writing a new slot into each of thousands of idle children.
    mutable int slotBase_ = 0;
    // Bit i: components_[i] is quiet (Component::quiet_), so a switch passes it by unread. Noted
    // by the switch itself, for the first 32 components.
    std::uint32_t quietMask_ = 0;
    Engine* engine_;
    Transform transform_{*this};
    std::uint32_t generation_ = 0;
    // getComponent's last answer (see there): the type asked for, the component that answered
    // (null when none did) and the answer as that type.
    mutable const std::type_info* lookupType_ = nullptr;
    mutable const Component* lookupOwner_ = nullptr;
    mutable const void* lookupFound_ = nullptr;
    // Last, what a pooled unit's take and give-back mostly leave alone (a lookup by path reads
    // the names of the children it passes).
    std::string name_;
    std::string tag_ = "Untagged";

    inline static std::uint64_t animatedDeaths_ = 0;
};

}  // namespace engine
