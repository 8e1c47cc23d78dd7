#pragma once

#include "app/unit/BaseMod.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The main screen's top bar: avatar, name, gold, crystals, power with its regeneration bar,
// player level and experience, the sign-in red point on the avatar, and the buttons to the
// profile, the settings and the three top-ups. Redrawn on events; the power bar every frame.
class TopMod : public BaseMod {
public:
    TopMod();

    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> crystalText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::Image> powerBar;
    engine::Ref<engine::Image> userAvatar;
    engine::Ref<engine::Object> expObj;
    engine::Ref<engine::Object> headRedObj;

    void onInit(const BaseDataPtr& data) override;
    // The payload is not read.
    void updateInfo(const BaseDataPtr& data = nullptr);
    // The avatar's red point: shown while today's sign-in is open.
    void checkHeadRed(const BaseDataPtr& data = nullptr);
    void addListener() override;
    void removeListener() override;
    void update() override;

    void onPlayerButtonClicked();
    void onSetButtonClicked();
    // type: the EResType the plus button carries (1 gold, 2 crystal, 3 power).
    void onAddResClicked(int type);

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "TopMod"; }
};
