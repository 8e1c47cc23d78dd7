#pragma once

#include <vector>

#include "engine/ui/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A tap target. The tap is hit-tested on the widgets of the button's object and its children (a
// button needs an Image or another raycast target there). A click runs the actions added from
// code, then the template's bindings ({"onClick": {"method": "onAddResClicked", "arg": 3}}).
// Nothing runs while the button is not interactable, hidden or covered.
class Button : public Selectable {
public:
    ActionList<>& onClick() { return onClick_; }
    std::vector<MethodBinding>& onClickBindings() { return bindings_; }

    void onPointerClick(const PointerEventData& event) override;
    bool acceptsClick() const override { return usable(); }
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "Button"; }

private:
    ActionList<> onClick_;
    std::vector<MethodBinding> bindings_;
};

}  // namespace engine
