/*
 * Displays a SkillData on a pooled card and, when its button is tapped, adds that skill to the
 * run. onInit fills whichever parts the template has and switches clicks on; an owner that wants a
 * passive card must call setClickEnable(false) after taking it. A tap passes through the run's
 * data, the UI manager and the scene, in that order.
 */
#include "battle/layer/ChooseSkillUnit.h"

#include "app/Game.h"
#include "app/tags/TLayer.h"
#include "app/ui/UIMgr.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/TextFormat.h"
#include "data/tables/combat/TElement.h"
#include "data/tables/combat/TSkill.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kLevelText = 36;  // "{0}级"
constexpr int kRatioText = 5;   // "触发概率：{0}%"
}  // namespace

ChooseSkillUnit::ChooseSkillUnit() {
    bindMethod("onChooseButtonClicked", [this] { onChooseButtonClicked(); });
    // Only an explicit false disables the card; a missing or non-boolean argument counts as true.
    bindMethod("setClickEnable", [this](const engine::MethodArg& arg) { setClickEnable(!arg.is_boolean() || arg.get<bool>()); });
}

void ChooseSkillUnit::readFields(engine::FieldReader& r) {
    r.part("qualityImg", qualityImg);
    r.part("iconImg", iconImg);
    r.part("elementImg", elementImg);
    r.part("nameText", nameText);
    r.part("desText", desText);
    r.part("ratioText", ratioText);
    r.part("levelText", levelText);
    r.part("clickButton", clickButton);
}

void ChooseSkillUnit::onInit(const BaseDataPtr& theData) {
    data = std::dynamic_pointer_cast<SkillData>(theData);
    // Comes before the data check, so a reused card loses an earlier disabled state even when its
    // new data is unusable.
    setClickEnable(true);
    // Returning here leaves the texts and images of the previous use in place.
    if (!data || !data->skillData) return;
    const TSkill& row = *data->skillData;
    if (nameText) nameText->setText(row.name);
    if (desText) desText->setText(row.describe);
    if (iconImg) iconImg->setSprite(row.icon);
    if (qualityImg) qualityImg->setSprite("skill_" + std::to_string(data->quality));
    // A skill without a saved record is shown at level 1.
    if (levelText) levelText->setText(TextFormat::format(RuleHelpers::text(kLevelText), data->saveData ? data->saveData->level : 1));
    if (ratioText) ratioText->setText(TextFormat::format(RuleHelpers::text(kRatioText), data->ratio));
    if (elementImg) elementImg->setSprite(data->elementData ? data->elementData->icon : std::string());
}

void ChooseSkillUnit::setClickEnable(bool isClick) {
    if (engine::Button* button = clickButton.get()) button->setInteractable(isClick);
}

void ChooseSkillUnit::onChooseButtonClicked() {
    if (!data || !Game::dataMgr || !Game::dataMgr->gameData) return;
    // Keep the card's skill: closing the layer gives this card back to the pool.
    SkillDataPtr chosen = data;
    // The skill must join the run before the layer closes and before onSkillChooseFinish lets the
    // scene carry on, or the scene would continue without it.
    Game::dataMgr->gameData->chooseSkill(chosen);
    if (Game::uiMgr) Game::uiMgr->closeLayer(TLayer::ChooseLayer);
    if (GameScene* scene = GameScene::current()) scene->onSkillChooseFinish();
}
