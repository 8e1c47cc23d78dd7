#pragma once

#include "app/unit/PageMod.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/common/RewardUnit.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The adventure page, shown by default: steps through the unlocked chapters (the selection is
// ModAdvData::nowStage), shows the chapter with its best wave and its first-clear reward still
// to come, starts a stage battle on it and, for a cleared chapter, offers the quick adventure.
// A game icon opens the cross-promotion layer.
class AdvMod : public PageMod {
public:
    AdvMod();

    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::Image> stageImg;
    engine::Ref<engine::Object> rewardRoot;
    engine::Ref<engine::Object> rewardObj;
    engine::Ref<engine::Object> normalObj;
    engine::Ref<engine::Object> quickObj;
    engine::Ref<engine::Object> typeObj1;
    engine::Ref<engine::Object> typeObj2;

    // Shows the page, draws the selected chapter and the power a battle costs.
    void onInit(const BaseDataPtr& data) override;
    void updateInfo();
    // Gives the reward icons back (the name is the game's own).
    void removeReawrd() { rewardList_.clear(); }
    void onRemove() override { removeReawrd(); }

    void onLeftButtonClicked();
    void onRightButtonClicked();
    // Chapter 24 cannot be started yet; then the power check; then the battle.
    void onBeginButtonClicked();
    void onQuickButtonClicked();
    void onGameClicked();

    const UnitList<RewardUnit>& rewardList() const { return rewardList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "AdvMod"; }

private:
    UnitList<RewardUnit> rewardList_;
};
