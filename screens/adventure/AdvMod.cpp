/*
 * Drives the adventure page from one shared number, the selected chapter in modAdvData. The arrow
 * buttons change that number and call updateInfo, which redraws the page from the stage table and
 * the player's progress. The begin button starts a battle through ScreenTool, while the quick and
 * game buttons open layers over the page.
 */
#include "screens/adventure/AdvMod.h"

#include "app/Game.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TLog.h"
#include "app/tags/TUnit.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/player/ItemData.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/LogMgr.h"
#include "screens/ScreenTool.h"

AdvMod::AdvMod() {
    // The handlers are reached by these strings, so a renamed method keeps working only while its
    // string still matches the caller's.
    bindMethod("onLeftButtonClicked", [this] { onLeftButtonClicked(); });
    bindMethod("onRightButtonClicked", [this] { onRightButtonClicked(); });
    bindMethod("onBeginButtonClicked", [this] { onBeginButtonClicked(); });
    bindMethod("onQuickButtonClicked", [this] { onQuickButtonClicked(); });
    bindMethod("onGameClicked", [this] { onGameClicked(); });
}

void AdvMod::readFields(engine::FieldReader& r) {
    PageMod::readFields(r);
    r.part("stageText", stageText);
    r.part("nameText", nameText);
    r.part("waveText", waveText);
    r.part("powerText", powerText);
    r.part("stageImg", stageImg);
    r.part("rewardRoot", rewardRoot);
    r.part("rewardObj", rewardObj);
    r.part("normalObj", normalObj);
    r.part("quickObj", quickObj);
    r.part("typeObj1", typeObj1);
    r.part("typeObj2", typeObj2);
}

void AdvMod::onInit(const BaseDataPtr&) {
    onPageChange(BaseData::createInt(static_cast<int>(EPageType::adventure)));
    updateInfo();
    if (powerText) powerText->setText(std::to_string(TConstant::stageCostPower));
}

void AdvMod::updateInfo() {
    const NativeData& d = *Game::dataMgr->nativeData;
    const int nowStage = Game::dataMgr->modAdvData->nowStage;
    const TStage* stage = TableData::getTStageData(nowStage);
    // A chapter without a table row leaves the page as it was last drawn.
    if (!stage) return;
    if (stageText) stageText->setText(TextFormat::format(ScreenTool::text(TextId::chapter), stage->id));
    if (nameText) nameText->setText(stage->name);
    if (stageImg) stageImg->setSprite(stage->icon);
    // The best wave is recorded for the highest chapter reached only, so the text is hidden on the
    // others.
    const bool top = nowStage == d.maxStage;
    ScreenTool::setShown(waveText.get(), top);
    if (waveText && top) waveText->setText(TextFormat::format(ScreenTool::text(TextId::bestWave), d.maxWave, stage->wave));
    // Any other type leaves both markers as they are.
    if (stage->type == 1 || stage->type == 2) {
        ScreenTool::setShown(typeObj1.get(), stage->type == 1);
        ScreenTool::setShown(typeObj2.get(), stage->type == 2);
    }
    // With rewardStage at 3, chapters 3 and up still show their reward, while 1 and 2 do not.
    const bool rewardToCome = nowStage >= d.rewardStage;
    ScreenTool::setShown(rewardObj.get(), rewardToCome);
    // The old icons go back before new ones are taken; otherwise they would pile up at each
    // redraw. Emptying the list also restarts the item names at 0.
    removeReawrd();
    if (rewardToCome)
        for (const auto& item : ItemData::splitStringToItemList(stage->rewardArr))
            rewardList_.add(TUnit::RewardUnit, item, rewardRoot.get());
    // Exactly one of the two is shown: with maxStage at 5, chapter 5 gets normalObj and chapter 4
    // gets quickObj.
    ScreenTool::setShown(normalObj.get(), nowStage >= d.maxStage);
    ScreenTool::setShown(quickObj.get(), nowStage < d.maxStage);
}

void AdvMod::onLeftButtonClicked() {
    ScreenTool::sound(TAudio::ui_button);
    // A reference, so the step below changes the shared selection itself and updateInfo reads the
    // new value.
    int& nowStage = Game::dataMgr->modAdvData->nowStage;
    if (nowStage <= 1) return;
    --nowStage;
    updateInfo();
}

void AdvMod::onRightButtonClicked() {
    ScreenTool::sound(TAudio::ui_button);
    int& nowStage = Game::dataMgr->modAdvData->nowStage;
    if (nowStage >= Game::dataMgr->nativeData->maxStage) return;
    ++nowStage;
    updateInfo();
}

void AdvMod::onBeginButtonClicked() {
    // Tested before the power, so a player short of both sees the coming-soon tip.
    if (Game::dataMgr->modAdvData->nowStage >= TConstant::maxStageCount) {
        ScreenTool::tipText(TextId::comingSoon);
        return;
    }
    // ScreenTool::startBattle does not check the power, so it has to be done here. Having exactly
    // the cost is enough.
    if (Game::dataMgr->nativeData->powerNum < TConstant::stageCostPower) {
        ScreenTool::tipText(TextId::notEnoughPower);
        return;
    }
    ScreenTool::sound(TAudio::ui_button);
    ScreenTool::startBattle(eGameType::stage);
}

void AdvMod::onQuickButtonClicked() {
    if (Game::dataMgr->nativeData->powerNum < TConstant::stageCostPower) {
        ScreenTool::tipText(TextId::notEnoughPower);
        return;
    }
    ScreenTool::sound(TAudio::ui_button);
    Game::uiMgr->openLayer(TLayer::QuickAdvLayer, 1, nullptr);
}

void AdvMod::onGameClicked() {
    ScreenTool::sound(TAudio::ui_button);
    // The tag tells this tap from the one inside the layer, which logs the same event with
    // "jumpGame".
    Game::logMgr->sendLog(LogJumpGameData::create(TLog::jumpGame, "gameIcon"));
    Game::uiMgr->openLayer(TLayer::JumpGameLayer, 1, nullptr);
}
