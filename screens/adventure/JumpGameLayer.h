#pragma once

#include "app/ui/BaseLayer.h"

// The cross-promotion of another game: its jump button opens that game's store page (the
// crossPromotionUrl setting) in the system browser.
class JumpGameLayer : public BaseLayer {
public:
    JumpGameLayer();

    void onJumpClicked();

    std::string_view typeName() const override { return "JumpGameLayer"; }
};
