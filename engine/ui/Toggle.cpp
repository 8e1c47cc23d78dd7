/*
 * Keeps an on/off state and mirrors it in the checkmark's active flag; clicks notify, setters do
 * not.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"

namespace engine {

void Toggle::setValueWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::showCheckmark() {
    if (Object* mark = checkmark.get()) mark->setActive(isOn_);
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (!usable()) return;
    // The state changes before the handlers run, so a handler that calls isOn() sees the new
    // value.
    setValueWithoutNotify(!isOn_);
    onValueChanged_.invoke("Toggle.onValueChanged", isOn_);
    invokeBindings(bindings_, isOn_);
}

void Toggle::readFields(FieldReader& reader) {
    readSelectableFields(reader);
    reader.read("isOn", isOn_);
    reader.part("checkmark", checkmark);
    reader.methods("onValueChanged", bindings_);
}

}  // namespace engine
