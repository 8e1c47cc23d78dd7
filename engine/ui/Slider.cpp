/*
 * Maps a pointer's x to a value and the value back to the fill image and handle. Pointer events
 * and code setters both end in setValueWithoutNotify(), which clamps and redraws; only
 * setFromPointer() goes on to notify.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::setValueWithoutNotify(float value) {
    value_ = std::clamp(value, min_, max_);
    showValue();
}

void Slider::setRange(float min, float max) {
    if (max < min) std::swap(min, max);
    min_ = min;
    max_ = max;
    // Setting the current value again clamps it into the new range and redraws the parts, whose
    // fraction changes even when the value does not.
    setValueWithoutNotify(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::showValue() {
    if (Image* image = fill.get()) image->setFillAmount(normalizedValue());
    if (Object* knob = handle.get(); knob && objectPtr()) {
        Rect r = Canvas::localRectOf(object());
        knob->transform().localPosition().x = r.x + normalizedValue() * r.width;
    }
}

void Slider::setFromPointer(Vec2 position) {
    if (!usable()) return;
    auto node = Canvas::nodeOf(object());
    if (!node || node->rect.width <= 0.0f) return;
    // With the rectangle at x 100, width 200 and range 0..10, a pointer at 150 gives t 0.25 and
    // value 2.5.
    float t = std::clamp((position.x - node->rect.x) / node->rect.width, 0.0f, 1.0f);
    float before = value_;
    setValueWithoutNotify(min_ + t * (max_ - min_));
    // Compared after clamping, so dragging on past an end does not notify again.
    if (value_ == before) return;
    onValueChanged_.invoke("Slider.onValueChanged", value_);
    invokeBindings(bindings_, value_);
}

void Slider::onPointerDown(const PointerEventData& event) { setFromPointer(event.position); }

void Slider::onDrag(const PointerEventData& event) { setFromPointer(event.position); }

void Slider::readFields(FieldReader& reader) {
    readSelectableFields(reader);
    float min = min_, max = max_;
    reader.read("min", min);
    reader.read("max", max);
    if (max < min) Log::error(reader.context() + ": max is below min; the range is turned round");
    // The range must be set before the value is read: a value of 50 would be clamped to 1 by the
    // default 0..1 range.
    setRange(min, max);
    float value = value_;
    if (reader.read("value", value)) setValueWithoutNotify(value);
    reader.part("fill", fill);
    reader.part("handle", handle);
    reader.methods("onValueChanged", bindings_);
}

}  // namespace engine
