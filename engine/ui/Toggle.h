#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch. A tap flips it and notifies the value-changed handlers (code actions first,
// then template bindings, which get the new value as their argument unless they carry their own).
// Setting the value from code never notifies: both setters below are silent, so a layer can fill
// its switches from the save record when it opens without firing them.
class Toggle : public Selectable {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { setValueWithoutNotify(on); }
    void setValueWithoutNotify(bool on);

    ActionList<bool>& onValueChanged() { return onValueChanged_; }
    std::vector<MethodBinding>& onValueChangedBindings() { return bindings_; }

    // The object shown while the switch is on (optional).
    Ref<Object> checkmark;

    void onPointerClick(const PointerEventData& event) override;
    bool acceptsClick() const override { return usable(); }
    void onCreate() override { showCheckmark(); }
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "Toggle"; }

private:
    void showCheckmark();

    bool isOn_ = false;
    ActionList<bool> onValueChanged_;
    std::vector<MethodBinding> bindings_;
};

}  // namespace engine
