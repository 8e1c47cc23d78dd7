#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

Object::Object(std::string name, Engine* engine) : engine_(engine), name_(std::move(name)) {}

Object::~Object() {
    if (animated_) ++animatedDeaths_;  // also when it is freed without having been destroyed
    // Children and components go first, while their owner still exists.
    children_.clear();
    components_.clear();
}

Object* Object::create(std::string name, Object* parent) {
    Engine& eng = parent ? parent->engine() : Engine::instance();
    auto owned = std::unique_ptr<Object>(new Object(std::move(name), &eng));
    Object* raw = owned.get();
    Object* target = parent ? parent : eng.sceneRoot_.get();
    target->insertChild(std::move(owned), target->childCount());
    return raw;
}

std::unique_ptr<Object> Object::createDetached(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name), &Engine::instance()));
}

Object* Object::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    compactChildren();
    return children_[static_cast<std::size_t>(index)].get();
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        if (c) out.push_back(c.get());
    return out;
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    parent_->compactChildren();
    return slot_ - parent_->slotBase_;
}

void Object::setSiblingIndex(int index) {
    if (!parent_) return;
    parent_->compactChildren();
    auto& siblings = parent_->children_;
    const int base = parent_->slotBase_;
    int from = slot_ - base;
    int last = static_cast<int>(siblings.size()) - 1;
    int to = std::clamp(index, 0, last);
    if (to == from) return;
    auto self = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    for (int i = std::min(from, to); i <= std::max(from, to); ++i) siblings[static_cast<std::size_t>(i)]->slot_ = i + base;
}

void Object::compactChildren() const {
    if (childHoles_ == 0) return;
    std::size_t first = 0;
    while (first < children_.size() && children_[first]) ++first;
    std::size_t run = first;
    while (run < children_.size() && !children_[run]) ++run;
    // Every hole at the front (the usual case for a pool's holder): the children keep their
    // slots and the base moves past the holes, unless it would come near the int range's end.
    constexpr int kMaxSlotBase = 1 << 30;
    if (first == 0 && run == static_cast<std::size_t>(childHoles_) && slotBase_ < kMaxSlotBase - static_cast<int>(run)) {
        children_.erase(children_.begin(), children_.begin() + static_cast<std::ptrdiff_t>(run));
        slotBase_ += static_cast<int>(run);
        childHoles_ = 0;
        return;
    }
    // Otherwise the children from the first hole on move down and are renumbered from a base of
    // zero; those before it keep their slots when the base is zero already. The children lie
    // all over the heap (a holder of thousands): each walk asks for the slots a few ahead.
    constexpr std::size_t kAhead = 16;
    const std::size_t n = children_.size();
    auto prefetchSlot = [this, n](std::size_t i) {
        if (i < n)
            if (const Object* c = children_[i].get()) prefetch(&c->slot_);
    };
    std::size_t out = 0;
    for (std::size_t i = slotBase_ == 0 ? first : 0; i < first; ++i) {
        prefetchSlot(i + kAhead);
        children_[i]->slot_ = static_cast<int>(i);
    }
    out = first;
    for (std::size_t i = first; i < n; ++i) {
        prefetchSlot(i + kAhead);
        if (!children_[i]) continue;
        children_[i]->slot_ = static_cast<int>(out);
        if (out != i) children_[out] = std::move(children_[i]);
        ++out;
    }
    children_.resize(out);
    childHoles_ = 0;
    slotBase_ = 0;
}

bool Object::isChildOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

std::unique_ptr<Object> Object::detachFromParent() {
    if (!parent_) return nullptr;
    Object& parent = *parent_;
    auto& siblings = parent.children_;
    const int index = slot_ - parent.slotBase_;
    const auto slot = static_cast<std::size_t>(index);
    if (slot_ < 0 || index < 0 || slot >= siblings.size() || siblings[slot].get() != this) {
        Log::error("Object '" + name_ + "': not found at its place among its parent's children");
        return nullptr;
    }
    auto self = std::move(siblings[slot]);
    parent_ = nullptr;
    slot_ = -1;
    if (slot + 1 == siblings.size()) {
        siblings.pop_back();  // the last child leaves no hole
    } else {
        ++parent.childHoles_;
        engine_->queueChildCompaction(parent);
    }
    return self;
}

void Object::insertChild(std::unique_ptr<Object> child, int index) {
    Object* raw = child.get();
    raw->parent_ = this;
    index = std::clamp(index, 0, childCount());
    if (index == childCount()) {
        raw->slot_ = static_cast<int>(children_.size()) + slotBase_;
        children_.push_back(std::move(child));
    } else {
        compactChildren();
        children_.insert(children_.begin() + index, std::move(child));
        for (std::size_t i = static_cast<std::size_t>(index); i < children_.size(); ++i)
            children_[i]->slot_ = static_cast<int>(i) + slotBase_;
    }
    if (inScene_ && !raw->inScene_) raw->setInScene(true);
    raw->refreshActivity();
}

Object* Object::adoptChild(std::unique_ptr<Object> child) {
    if (!child) return nullptr;
    Object* raw = child.get();
    insertChild(std::move(child), childCount());
    return raw;
}

void Object::setParent(Object* newParent, bool keepWorld) {
    if (!alive()) return;
    Object* target = newParent ? newParent : engine_->sceneRoot_.get();
    if (target == this || target->isChildOf(this)) {
        Log::error("setParent: '" + path() + "' cannot become a child of itself or its own child");
        return;
    }
    if (!parent_) {
        Log::error("setParent: '" + name_ + "' is a detached root; use Engine::adopt to place it");
        return;
    }
    // Between two parents that both sit at the world's origin unturned and unscaled (the pools'
    // holders and the battle's root), the world placement is the local one: nothing to recompute.
    if (keepWorld && placesAsWorld(parent_) && placesAsWorld(target)) keepWorld = false;
    Vec3 worldPos, worldScale;
    float worldRot = 0.0f;
    if (keepWorld) {
        worldPos = transform_.position();
        worldRot = transform_.rotation();
        worldScale = transform_.lossyScale();
    }

    auto self = detachFromParent();
    parent_ = target;
    if (keepWorld) {
        bool targetIsTop = target == engine_->sceneRoot_.get();
        Affine2 parentWorld = targetIsTop ? Affine2{} : target->transform_.worldMatrix();
        transform_.localPosition() = parentWorld.inverse().apply(worldPos);
        transform_.localRotation() = worldRot - (targetIsTop ? 0.0f : target->transform_.rotation());
        Vec3 ps = targetIsTop ? Vec3{1, 1, 1} : target->transform_.lossyScale();
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_.localScale() = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    parent_ = nullptr;
    target->insertChild(std::move(self), target->childCount());
}

bool Object::placesAsWorld(const Object* parent) const {
    const Object* top = engine_->sceneRoot_.get();
    for (const Object* p = parent; p && p != top; p = p->parent_)
        if (!p->transform_.placesAsParent()) return false;
    return true;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active || !alive()) return;
    activeSelf_ = active;
    refreshActivity();
}

void Object::refreshActivity() {
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : false;
    bool should = alive() && inScene_ && activeSelf_ && parentActive;
    if (should != activeInHierarchy_) switchActivity(should);
}

[[gnu::noinline]] void Object::switchActivity(bool should) {
    activeInHierarchy_ = should;
    // The components and children lie apart in memory: ask for the first few at once rather
    // than waiting for each in turn.
    prefetchComponents();
    prefetchChildren();
    // Hooks run only for objects of the live scene, and those are freed at the end of the frame
    // at the earliest: a hook that destroys this object leaves it readable, and alive() tells.
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size() && alive(); ++i) {
        if (i < 32 && ((quietMask_ >> i) & 1u)) continue;  // nothing to switch: not even read
        Component& c = *components_[i];
        if (!c.alive()) continue;
        // (Asked here first, so a component already in the state costs no call.)
        if (should && c.enabled_ && c.created_) {
            if (!c.active_) engine_->activate(c);
        } else if (!should && c.active_) {
            engine_->deactivate(c);
        }
        if (c.quiet_ && i < 32) quietMask_ |= 1u << i;
    }
    // The children asked for above are here by now: ask for their lists before going down.
    prefetchChildLists();
    for (std::size_t i = 0; i < children_.size() && alive() && activeInHierarchy_ == should; ++i)
        if (Object* child = children_[i].get()) child->refreshActivity();
}

void Object::forgetQuiet(const Component& c) {
    for (std::size_t i = 0; i < components_.size() && i < 32; ++i)
        if (components_[i].get() == &c) quietMask_ &= ~(1u << i);
}

void Object::setInScene(bool inScene) {
    inScene_ = inScene;
    if (!inScene) return;
    // As above: the object outlives a creation hook that destroys it until the frame ends.
    for (std::size_t i = 0; i < components_.size() && alive(); ++i) {
        Component& c = *components_[i];
        if (c.created_ || !c.alive()) continue;
        c.created_ = true;
        guardedNamed([&c] { return std::string(c.typeName()); }, [&c] { c.onCreate(); });
    }
    for (std::size_t i = 0; i < children_.size() && alive(); ++i)
        if (Object* child = children_[i].get(); child && !child->inScene_) child->setInScene(true);
}

Component* Object::attachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    raw->engine_ = engine_;
    raw->time_ = &engine_->time();
    components_.push_back(std::move(component));
    lookupType_ = nullptr;  // a lookup that found nothing may find the new one
    if (inScene_) {
        raw->created_ = true;
        guardedNamed([raw] { return std::string(raw->typeName()); }, [raw] { raw->onCreate(); });
        // The component stays readable until the frame ends even when its hook destroyed it.
        if (raw->alive() && activeInHierarchy_ && raw->enabled_) engine_->activate(*raw);
    }
    return raw;
}

Object* Object::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c && c->name_ == name) return c.get();
    return nullptr;
}

Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) at = at->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

bool Object::sendMessage(std::string_view name, const MethodArg& arg) { return sendFrom(0, Ref<Object>(this), name, arg); }

bool Object::sendFrom(std::size_t first, const Ref<Object>& self, std::string_view name, const MethodArg& arg) {
    bool handled = false;
    for (std::size_t i = first; i < components_.size() && self; ++i) {
        Component& c = *components_[i];
        if (!c.alive()) continue;
        // Looked up once per component; held while it runs, since it may rebind itself.
        const auto* found = c.findMethod(name);
        if (!found) continue;
        handled = true;
        const std::shared_ptr<const Component::Method> method = *found;
        guardedNamed([&] { return std::string(c.typeName()) + "." + std::string(name); }, [&] { (*method)(arg); });
    }
    return handled;
}

bool MessageReceivers::holds(const Object& object, std::string_view name) const {
    return binds_ == Component::methodBinds() && components_ == object.components_.size() &&
           object_.token().get() == object.lifeToken().get() && name_ == name;
}

bool Object::sendMessage(MessageReceivers& r, std::string_view name, const MethodArg& arg) {
    if (r.sending_) return sendMessage(name, arg);
    if (!r.holds(*this, name)) {
        r.clear();
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (const auto* found = components_[i]->findMethod(name)) r.add({components_[i].get(), *found});
        if (r.object_.token().get() != lifeToken().get()) r.object_ = Ref<Object>(this);
        r.name_ = name;
        r.binds_ = Component::methodBinds();
        r.components_ = static_cast<std::uint32_t>(components_.size());
    }
    // The record's methods are held by it while they run: it is not found again meanwhile.
    r.sending_ = true;
    struct Sent {
        bool& sending;
        ~Sent() { sending = false; }
    } sent{r.sending_};
    bool handled = false;
    for (std::size_t k = 0; k < r.count_; ++k) {
        // Before the first method runs this object is here to ask itself (its token, in a block
        // of its own, is read only once a method may have destroyed it).
        if (k == 0 ? !alive() : !r.object_) break;
        const MessageReceivers::Receiver& receiver = r.receiver(k);
        Component& c = *receiver.component;
        if (!c.alive()) continue;
        handled = true;
        guardedNamed([&] { return std::string(c.typeName()) + "." + std::string(name); }, [&] { (*receiver.method)(arg); });
        // A method bound or a component attached by this one: those after it are looked up as they come.
        if (r.binds_ != Component::methodBinds() || r.components_ != components_.size()) {
            // Components are only ever appended while the object lives: its place is where it was.
            std::size_t next = 0;
            while (next < components_.size() && components_[next].get() != &c) ++next;
            return sendFrom(next + 1, r.object_, name, arg) || handled;
        }
    }
    return handled;
}

void Object::markSubtreeDead() {
    for (auto& c : components_) c->markDead();
    for (auto& child : children_)
        if (child) child->markSubtreeDead();
    if (animated_) ++animatedDeaths_;
    markDead();
}

void Object::destroy() {
    if (!alive()) return;
    if (this == engine_->sceneRoot_.get()) return;
    // Hooks see the subtree switch off first (colliders end their contacts here), then it dies.
    activeSelf_ = false;
    refreshActivity();
    if (!alive()) return;
    markSubtreeDead();
    if (auto self = detachFromParent()) engine_->scheduleDestroy(std::move(self));
}

std::string Object::path() const {
    std::string out = name_;
    for (const Object* p = parent(); p; p = p->parent()) out = p->name_ + "/" + out;
    return out;
}

}  // namespace engine
