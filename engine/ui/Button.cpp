/*
 * Turns a delivered click into handler calls after checking usable() again, and loads the
 * template's onClick bindings.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(const PointerEventData&) {
    if (!usable()) return;
    onClick_.invoke("Button.onClick");
    invokeBindings(bindings_, {});
}

void Button::readFields(FieldReader& reader) {
    readSelectableFields(reader);
    reader.methods("onClick", bindings_);
}

}  // namespace engine
