#include "engine/ui/Selectable.h"

#include "engine/core/Guard.h"

namespace engine {

void Selectable::readSelectableFields(FieldReader& reader) { reader.read("interactable", interactable_); }

void Selectable::invokeBindings(const std::vector<MethodBinding>& bindings, const MethodArg& value) {
    // A handler may rebuild the list it came from; call a copy.
    auto copy = bindings;
    for (auto& b : copy) {
        if (b.arg.is_null()) b.arg = value;
        guarded("binding " + b.method, [&] { b.invoke(); });
    }
}

}  // namespace engine
