#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || !object_->activeInHierarchy() || !created_ || !alive()) return;
    if (enabled) engine().activate(*this);
    else engine().deactivate(*this);
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && object_ && object_->activeInHierarchy();
}

void Component::bindMethod(std::string name, std::function<void()> method) {
    keepMethod(std::move(name), std::make_shared<const Method>([m = std::move(method)](const MethodArg&) { m(); }));
}

void Component::bindMethod(std::string name, std::function<void(const MethodArg&)> method) {
    keepMethod(std::move(name), std::make_shared<const Method>(std::move(method)));
}

void Component::keepMethod(std::string name, std::shared_ptr<const Method> method) {
    // One not yet attached answers no kept message: its object's count of components changes
    // as it joins (a pooled unit's components bind as they are made, by the hundred).
    if (object_) ++methodBinds_;
    methods()[std::move(name)] = std::move(method);
}

bool Component::hasMethod(std::string_view name) const { return findMethod(name) != nullptr; }

bool Component::invokeMethod(std::string_view name, const MethodArg& arg) {
    const auto* found = findMethod(name);
    if (!found) return false;
    const std::shared_ptr<const Method> method = *found;  // the method may rebind itself while it runs
    (*method)(arg);
    return true;
}

RoutineId Component::startRoutine(std::function<bool()> step) { return engine().startRoutine(*this, std::move(step)); }

void Component::stopRoutine(RoutineId id) { engine().stopRoutine(id); }

void Component::stopAllRoutines() { engine().stopRoutinesOf(*this); }

}  // namespace engine
