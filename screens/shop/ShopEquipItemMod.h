#pragma once

#include "app/unit/BaseMod.h"
#include "data/player/ShopEquipData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// One cell of the equipment lottery: the slot's piece, its quality, the highlight and the
// taken mark. A tap shows the piece's card (also while a draw runs).
class ShopEquipItemMod : public BaseMod {
public:
    ShopEquipItemMod();

    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Object> selectImg;
    engine::Ref<engine::Object> getObj;
    ShopEquipDataPtr data;

    // data: the slot's ShopEquipData.
    void onInit(const BaseDataPtr& data) override;
    // Shows or hides the highlight only (the running draw moves it).
    void setTempSelect(bool isSelect);
    void onClicked();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ShopEquipItemMod"; }
};
