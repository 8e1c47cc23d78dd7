#pragma once

#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

// Base of the widgets a player operates (buttons, toggles, sliders, input fields). A widget that
// is not interactable still takes the pointer (it is in the way), but does nothing with it.
//
// Value-changed handlers run only for changes the player makes; values set from code never
// notify (a layer filling its switches when it opens must not fire them).
class Selectable : public Component, public PointerTarget {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, enabled and on an active object.
    bool usable() const { return interactable_ && isActiveAndEnabled(); }

protected:
    // Reads "interactable".
    void readSelectableFields(FieldReader& reader);
    // Calls each template binding with its editor-set argument, or with `value` when it has none
    // (a slider bound to onMusicValueChanged gets the new value). Each call runs under the guard.
    static void invokeBindings(const std::vector<MethodBinding>& bindings, const MethodArg& value);

private:
    bool interactable_ = true;
};

}  // namespace engine
