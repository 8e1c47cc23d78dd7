#pragma once

#include "app/ui/BaseLayer.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}

// The gift-code layer (z index 2, from the player-info layer on the publisher's channel): the
// player types a code and exchanges it; the redeemed gift is granted and shown in the reward
// layer. A refusal shows the service's message and keeps the code typed.
class GiftExchangeLayer : public BaseLayer {
public:
    GiftExchangeLayer();

    engine::Ref<engine::InputField> codeInput;

    // Every opening starts with an empty field.
    void init(const BaseDataPtr& data) override;
    void addListener() override;
    void removeListener() override;
    // The exchange button (bound in the template). An empty code is only logged; a second tap
    // while a code is being exchanged is refused with a tip.
    void OnExchangeBtnClick();
    // The close button and the mask around the board (bound in the template). A code already
    // sent is still granted when its answer comes.
    void OnCloseBtnClick();
    // giftExchangeSuccess (data: GiftData): grants, closes this layer and shows the reward.
    void onGiftExchangeSuccess(const BaseDataPtr& data);

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "GiftExchangeLayer"; }
};
