#pragma once

#include "app/ui/BaseLayer.h"

// The control choice of the player's first battle (TLayer::CtrlLayer, z 1): the hero attacks only
// while standing still, or also while moving. Its buttons call onButtonClicked with the choice
// (the template's argument); the skill choice waits behind it and opens when it closes.
class CtrlLayer : public BaseLayer {
public:
    CtrlLayer();

    // Writes the mode to the record, rebuilds the hero's actions for it and closes.
    void onButtonClicked(bool isMove);

    std::string_view typeName() const override { return "CtrlLayer"; }
};
