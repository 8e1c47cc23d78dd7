#pragma once

#include <vector>

#include "app/unit/BaseUnit.h"
#include "data/player/ShopCrystalData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A crystal pile card of the shop, pooled under TUnit::ShopCrystalUnit: its crystals, the videos
// of this period against the videos it needs, and whether it was taken in this period.
class ShopCrystalUnit : public BaseUnit {
public:
    // The progress bar's full size: its width follows the share of videos watched.
    static constexpr float kBarWidth = 200.0f;
    static constexpr float kBarHeight = 280.0f;

    ShopCrystalUnit();

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Image> cryImg;
    engine::Ref<engine::Object> progressObj;
    engine::Ref<engine::Object> getObj;
    engine::Ref<engine::Object> barObj;
    engine::Ref<engine::Object> redObj;
    // The card's backgrounds: 0 taken, 1 claimable, 2 in progress.
    std::vector<engine::Ref<engine::Object>> backObjArr;
    ShopCrystalDataPtr data;

    // data: the pile's ShopCrystalData.
    void onInit(const BaseDataPtr& data) override;
    // Whether the pile can be taken now; shows the card's red point exactly then.
    bool checkGetReward();
    void onButtonClicked();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ShopCrystalUnit"; }
};
