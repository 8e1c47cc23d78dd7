#pragma once

#include "engine/core/Component.h"

// Put beside the Button of a layer's close control: a tap closes the layer the control sits in
// (bound as "onCloseClicked"), with the layer's usual close sound and event.
class LayerCloseButton : public engine::Component {
public:
    LayerCloseButton();

    void onCloseClicked();

    std::string_view typeName() const override { return "LayerCloseButton"; }
};
