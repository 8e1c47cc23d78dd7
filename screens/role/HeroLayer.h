#pragma once

#include "app/ui/BaseLayer.h"
#include "data/player/HeroData.h"
#include "data/player/OrderedMap.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/role/HeadUnit.h"
#include "screens/role/HeroAbilityUnit.h"
#include "screens/role/HeroShowUnit.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The hero screen, opened from the role page at z index 0: a head per hero, and for the current
// hero its model, level and cap, own attack and hp, the next level's cost in gold and hero
// badges, its own skill (locked below level 10) and its four abilities, with the level-up
// button. Listens to switchHero and playerResChange while open.
class HeroLayer : public BaseLayer {
public:
    static constexpr int kBadgeId = 301;

    HeroLayer();

    engine::Ref<engine::Object> heroRoot;
    engine::Ref<engine::Object> headRoot;
    engine::Ref<engine::Object> abilityRoot;
    engine::Ref<engine::Object> lockObj;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> badgeText;
    engine::Ref<engine::Text> desText;
    engine::Ref<engine::Image> levelUpImg;
    engine::Ref<engine::Image> skillImg;
    // Always the current hero.
    HeroDataPtr heroData;
    OrderedMap<int, engine::Ref<HeadUnit>> headDic;
    engine::Ref<HeroShowUnit> showUnit;

    // A head per hero in the rules' order, then switchHero.
    void init(const BaseDataPtr& data) override;
    // The current hero: the head marks, the model, then updateInfo.
    void switchHero(const BaseDataPtr& data = nullptr);
    void updateInfo(const BaseDataPtr& data = nullptr);
    void checkLevelUp();
    void onLevelButtonClicked();
    // Gold or badges came in: the cost lines and every head's level-up mark follow.
    void onPlayerResChange(const BaseDataPtr& data);
    void onRemove() override;
    void addListener() override;
    void removeListener() override;

    const UnitList<HeroAbilityUnit>& abilityList() const { return abilityList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "HeroLayer"; }

private:
    void removeShowUnit();

    UnitList<HeadUnit> heads_;
    UnitList<HeroAbilityUnit> abilityList_;
};
