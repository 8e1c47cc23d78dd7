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
    methods_[std::move(name)] = std::make_shared<const Method>([m = std::move(method)](const MethodArg&) { m(); });
}

void Component::bindMethod(std::string name, std::function<void(const MethodArg&)> method) {
    methods_[std::move(name)] = std::make_shared<const Method>(std::move(method));
}

bool Component::hasMethod(std::string_view name) const { return methods_.find(name) != methods_.end(); }

bool Component::invokeMethod(std::string_view name, const MethodArg& arg) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    const std::shared_ptr<const Method> method = it->second;  // the method may rebind itself while it runs
    (*method)(arg);
    return true;
}

RoutineId Component::startRoutine(std::function<bool()> step) { return engine().startRoutine(*this, std::move(step)); }

void Component::stopRoutine(RoutineId id) { engine().stopRoutine(id); }

void Component::stopAllRoutines() { engine().stopRoutinesOf(*this); }

}  // namespace engine
