#pragma once

#include "app/unit/PageMod.h"
#include "data/player/OrderedMap.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/main/PageRedPoint.h"
#include "screens/role/BagUnit.h"
#include "screens/role/EquipUnit.h"
#include "screens/role/HeroShowUnit.h"

namespace engine {
class Image;
class Text;
class UiRect;
}  // namespace engine

// The role page: the current hero (model, name, level, and the attack and hp of its fighter
// statistics), the six worn slots, and the equipment and material bags, one visible at a time.
// It keeps no data of its own: each area is rebuilt from the role rules whenever an event says
// it changed. It always opens on the equipment bag.
class RoleMod : public PageMod, public PageRedPoint {
public:
    // Scroll content height of the equipment bag: (n / kBagColumns) x kBagRowHeight + kBagFirstRow.
    static constexpr int kBagColumns = 5;
    static constexpr int kBagRowHeight = 123;
    static constexpr int kBagFirstRow = 155;
    static inline const std::string kEquipBagSprite = "bag_1";
    static inline const std::string kMaterialBagSprite = "bag_2";

    RoleMod();

    engine::Ref<engine::Object> equipRoot;
    engine::Ref<engine::Object> heroRoot;
    engine::Ref<engine::Object> equipBagRoot;
    engine::Ref<engine::Object> materialBagRoot;
    engine::Ref<engine::Object> equipBagContent;
    engine::Ref<engine::Object> materialBagContent;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> switchImg;
    engine::Ref<engine::Image> heroUpImg;
    // The six slots by part.
    OrderedMap<int, engine::Ref<EquipUnit>> equipDic;
    bool isEquip = true;
    engine::Ref<HeroShowUnit> showUnit;

    // Builds every area and shows the equipment bag; the page's visibility is left to changePage.
    void onInit(const BaseDataPtr& data) override;
    void addListener() override;
    void removeListener() override;
    // Gives back the slots, the bag items and the model.
    void onRemove() override;
    // The base visibility; whenever this page is named, the equipment bag.
    void onPageChange(const BaseDataPtr& data) override;

    void updateHeroAttr();
    // The slots, then the hero values and the equipment bag.
    void updateEquip();
    void updateHero();
    void updateEquipBag();
    void updateMaterialBag();
    void switchBag(bool isEquip);
    // The check code of the current hero's level-up; the hero red point shows exactly at 0.
    int checkHeroLevelUp();

    void onBagButtonClicked(int type);
    void onHeroButtonClicked();
    void onSortButtonClicked();
    void onMergeButtonClicked();

    // Every slot re-checks level-up and merge, every equipment-bag item merge and wearing, and
    // the hero its level-up: whether any of them shows.
    bool checkTabRedPoint() override;

    const UnitList<BagUnit>& equipBagList() const { return equipBagList_; }
    const UnitList<BagUnit>& materialBagList() const { return materialBagList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "RoleMod"; }

private:
    void clearEquip();
    void resizeKeepingTop(engine::UiRect& content, float height);
    void removeShowUnit();

    UnitList<EquipUnit> slots_;
    UnitList<BagUnit> equipBagList_;
    UnitList<BagUnit> materialBagList_;
};
