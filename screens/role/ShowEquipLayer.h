#pragma once

#include "app/ui/BaseLayer.h"
#include "data/player/ItemData.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/role/EquipAblityUnit.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct TEquip;
struct TMaterial;

// The card of a piece that is only looked at (a reward, a lottery slot), opened at z index 5:
// name, main value at the player's current part level, and abilities; no costs and no actions.
class ShowEquipLayer : public BaseLayer {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Object> attackObj;
    engine::Ref<engine::Object> hpObj;
    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> partImg;
    engine::Ref<engine::Image> jiaoImg;
    engine::Ref<engine::Object> ablityRoot;
    ItemDataPtr itemData;
    const TEquip* equipData = nullptr;
    const TMaterial* matData = nullptr;

    // data: the ItemData of a piece of equipment; anything else closes the layer again.
    void init(const BaseDataPtr& data) override;
    void updateInfo();
    void updateAblity();
    void onRemove() override;

    const UnitList<EquipAblityUnit>& ablityList() const { return ablityList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ShowEquipLayer"; }

private:
    UnitList<EquipAblityUnit> ablityList_;
};
