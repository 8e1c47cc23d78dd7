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

struct TMaterial;

// The card of an owned piece of equipment, opened at z index 1 from a worn slot or the
// equipment bag: name, main value, part level and the cost of its next level, abilities, and
// the actions: put on (bag pieces) or take off (worn ones), level up the part, merge three equal
// pieces. Listens to playerResChange while open, so the costs follow a gold top-up.
class EquipLayer : public BaseLayer {
public:
    EquipLayer();

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> scrollText;
    engine::Ref<engine::Object> putOnBt;
    engine::Ref<engine::Object> takeOffBt;
    engine::Ref<engine::Object> attackObj;
    engine::Ref<engine::Object> hpObj;
    engine::Ref<engine::Image> scrollImg;
    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> partImg;
    engine::Ref<engine::Image> jiaoImg;
    engine::Ref<engine::Image> lightImg;
    engine::Ref<engine::Image> putOnImg;
    engine::Ref<engine::Image> levelUpImg;
    engine::Ref<engine::Image> mergeUpImg;
    engine::Ref<engine::Object> ablityRoot;
    // The live item of the role rules (worn or in the bag).
    ItemDataPtr itemData;
    // The rune stone of the piece's part.
    const TMaterial* matData = nullptr;

    // data: the ItemData of a piece of equipment; anything else closes the layer again.
    void init(const BaseDataPtr& data) override;
    void updateInfo();
    void updateAblity();
    void checkMerge();
    void checkPutOn();
    void checkLevelUp();
    void onPutOnButtonClick();
    void onTakeOffButtonClick();
    void onLevelButtonClick();
    void onMergeButtonClick();
    void onPlayerResChange(const BaseDataPtr&) { updateInfo(); }
    void onRemove() override;
    void addListener() override;
    void removeListener() override;

    const UnitList<EquipAblityUnit>& ablityList() const { return ablityList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "EquipLayer"; }

private:
    void close();

    UnitList<EquipAblityUnit> ablityList_;
};
