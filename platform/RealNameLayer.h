#pragma once

#include "app/ui/BaseLayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

// The real-name layer of the login gate (z index 9): the player types a legal name and an
// identity-card number and submits them for verification; a pass closes it and lets the player
// in. It has no way to close it otherwise. What was typed is personal data: it is sent, never
// logged, and cleared once the verification passed.
class RealNameLayer : public BaseLayer {
public:
    RealNameLayer();

    engine::Ref<engine::InputField> realName;
    engine::Ref<engine::InputField> realIDs;

    // The submit button (bound in the template): sends both texts as typed, also when empty.
    void OnSubmitBtnClick();
    // The verification passed: closes the layer, says so and finishes the login.
    void OnVerifySuccess();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "RealNameLayer"; }
};
