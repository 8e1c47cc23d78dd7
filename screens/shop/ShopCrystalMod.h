#pragma once

#include "app/unit/BaseMod.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/shop/ShopCrystalUnit.h"

namespace engine {
class Text;
}

// The crystal piles of the shop: one card per pile, the videos counted today and the time left
// in the seven-day period (redrawn every frame). The cards are rebuilt on the events that can
// change them.
class ShopCrystalMod : public BaseMod {
public:
    engine::Ref<engine::Object> crystalRoot;
    engine::Ref<engine::Text> refreshText;
    engine::Ref<engine::Text> dayText;

    void onInit(const BaseDataPtr& data) override;
    void updateCrystalList();
    void updateDayAdvCount();
    void updateShopCrystalRefreshTime();
    void addListener() override;
    void removeListener() override;
    void onRemove() override { cryList_.clear(); }
    void update() override { updateShopCrystalRefreshTime(); }

    // The cards, in pile order.
    const UnitList<ShopCrystalUnit>& cryList() const { return cryList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ShopCrystalMod"; }

private:
    UnitList<ShopCrystalUnit> cryList_;
};
