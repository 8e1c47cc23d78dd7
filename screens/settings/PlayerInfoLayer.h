#pragma once

#include "app/ui/BaseLayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The profile: avatar, name, short account id, player level and experience, with the sign-in
// (its red point follows the sign-in state while open), the gift codes and the notice board
// (both on the publisher's channel only) and the mail, which is not available yet.
class PlayerInfoLayer : public BaseLayer {
public:
    PlayerInfoLayer();

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> idText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Image> headImg;
    engine::Ref<engine::Object> expObj;
    engine::Ref<engine::Object> signRedObj;

    void init(const BaseDataPtr& data) override;
    void checkSignRed(const BaseDataPtr& data = nullptr);
    void addListener() override;
    void removeListener() override;

    void onSignButtonClicked();
    // The spelling is the game's own.
    void OnGiftButtonCliked();
    void onNoticeButtonClicked();
    void onEmailButtonClicked();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "PlayerInfoLayer"; }
};
