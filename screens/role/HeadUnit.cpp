/*
 * Shows a hero's head and turns a tap into a change of the current hero. onInit settles the lock
 * first, because the level-up mark depends on it; later heroLevelUp events refresh only the level
 * and the mark. The head does not mark itself as chosen: a tap changes the hero in the rules and
 * sends switchHero, and HeroLayer answers by calling updateChoose on its heads.
 */
#include "screens/role/HeadUnit.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

HeadUnit::HeadUnit() { bindMethod("onButtonClicked", [this] { onButtonClicked(); }); }

void HeadUnit::readFields(engine::FieldReader& r) {
    r.part("backImg", backImg);
    r.part("rectImg", rectImg);
    r.part("iconImg", iconImg);
    r.part("levelUpImg", levelUpImg);
    r.part("lockObj", lockObj);
    r.part("unlockObj", unlockObj);
    r.part("levelText", levelText);
}

void HeadUnit::onInit(const BaseDataPtr& theData) {
    data = std::dynamic_pointer_cast<HeroData>(theData);
    isLock = true;
    ScreenTool::setShown(levelUpImg.get(), false);
    if (!data || !data->tableData) return;
    // The stage must be reached, not passed: with an unlockStage of 5, a maxStage of 4 is locked
    // and 5 is open.
    isLock = Game::dataMgr->nativeData->maxStage < data->tableData->unlockStage;
    if (iconImg) iconImg->setSprite(isLock ? data->tableData->iconGray : data->tableData->icon);
    ScreenTool::setShown(lockObj.get(), isLock);
    ScreenTool::setShown(unlockObj.get(), !isLock);
    updateLevel();
}

void HeadUnit::updateLevel(const BaseDataPtr&) {
    if (!data) return;
    if (levelText) levelText->setText(TextFormat::format(ScreenTool::text(TextId::levelShort), data->level));
    checkLevelUp();
}

void HeadUnit::checkLevelUp() {
    // The lock is tested before the rules are asked, so a locked hero shows no mark even if its
    // level-up could be paid.
    const bool can = data && !isLock && Game::dataMgr->modRoleData->checkHeroLevelUp(*data) == 0;
    ScreenTool::setShown(levelUpImg.get(), can);
}

void HeadUnit::updateChoose(int id) {
    const bool chosen = data && data->id == id;
    if (backImg) backImg->setSprite(chosen ? kBackChosen : kBack);
    if (rectImg) rectImg->setSprite(chosen ? kRectChosen : kRect);
}

void HeadUnit::onButtonClicked() {
    if (!data || !data->tableData) return;
    if (isLock) {
        ScreenTool::tip(TextFormat::format(ScreenTool::text(TextId::unlockedByChapter), data->tableData->unlockStage));
        return;
    }
    ScreenTool::sound(TAudio::ui_button);
    // The hero is changed before the event goes out, because HeroLayer::switchHero ignores the id
    // it is sent and reads nowHero from the player data.
    Game::dataMgr->modRoleData->changeHero(*data);
    Game::evnetMgr->sendEvent(EEvent::switchHero, BaseData::createInt(data->id));
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
}

void HeadUnit::addListener() {
    Game::evnetMgr->addListener(EEvent::heroLevelUp, this, [this](const BaseDataPtr& d) { updateLevel(d); });
}

void HeadUnit::removeListener() { Game::evnetMgr->removeListener(EEvent::heroLevelUp, this); }
