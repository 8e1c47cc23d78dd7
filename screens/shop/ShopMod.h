#pragma once

#include "app/unit/PageMod.h"
#include "engine/core/Ref.h"
#include "screens/shop/ShopCrystalMod.h"
#include "screens/shop/ShopEquipMod.h"

// The shop page: the equipment lottery and the crystal piles. It only starts and stops its two
// modules; it becomes visible only through the page bar.
class ShopMod : public PageMod {
public:
    engine::Ref<ShopEquipMod> equipMod;
    engine::Ref<ShopCrystalMod> cryMod;

    void onInit(const BaseDataPtr& data) override;
    void onRemove() override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ShopMod"; }
};
