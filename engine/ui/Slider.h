#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;

// A horizontal slider from `minValue` (left edge) to `maxValue` (right edge). Pressing or dragging
// on it sets the value under the pointer and notifies the value-changed handlers when the value
// changes (code actions first, then template bindings, which get the new value unless they carry
// their own argument). Values set from code never notify.
class Slider : public Selectable {
public:
    float value() const { return value_; }
    // Clamped to the range; silent, like setValueWithoutNotify.
    void setValue(float value) { setValueWithoutNotify(value); }
    void setValueWithoutNotify(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // A range with max below min is turned round; the value is clamped into it.
    void setRange(float min, float max);
    float normalizedValue() const;

    ActionList<float>& onValueChanged() { return onValueChanged_; }
    std::vector<MethodBinding>& onValueChangedBindings() { return bindings_; }

    // Optional parts: an image whose fill amount shows the value, and a handle (a child of the
    // slider) moved along its width.
    Ref<Image> fill;
    Ref<Object> handle;

    void onPointerDown(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;
    bool handlesDrag() const override { return true; }
    bool usesDragThreshold() const override { return false; }
    void onCreate() override { showValue(); }
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "Slider"; }

private:
    void setFromPointer(Vec2 position);
    void showValue();

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    ActionList<float> onValueChanged_;
    std::vector<MethodBinding> bindings_;
};

}  // namespace engine
