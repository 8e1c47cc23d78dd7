/*
 * Fills the challenge cards and starts the tower and endless battles. Each card goes through
 * ChallengeUnit::onInit, which casts the incoming data and sets the title; the tower card then
 * adds the figures of its floor and a list of pooled reward icons. The tower card holds those
 * icons, so it gives them back on creation, before each refill and on removal.
 */
#include "screens/challenge/ChallengeUnit.h"

#include <cmath>

#include "app/Game.h"
#include "app/tags/TAudio.h"
#include "app/tags/TUnit.h"
#include "app/util/StrTool.h"
#include "data/player/DataMgr.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

void ChallengeUnit::readFields(engine::FieldReader& r) { r.part("titleText", titleText); }

void ChallengeUnit::onInit(const BaseDataPtr& theData) {
    // Data of another type casts to null, and the card then gets an empty title.
    data = std::dynamic_pointer_cast<ChallengeData>(theData);
    if (titleText) titleText->setText(data && data->tChaData ? data->tChaData->name : std::string());
}

ChaTowerUnit::ChaTowerUnit() { bindMethod("onBeginButtonClicked", [this] { onBeginButtonClicked(); }); }

void ChaTowerUnit::readFields(engine::FieldReader& r) {
    ChallengeUnit::readFields(r);
    r.part("floorText", floorText);
    r.part("expText", expText);
    r.part("goldText", goldText);
    r.part("powerText", powerText);
    r.part("timeText", timeText);
    r.part("rewardRoot", rewardRoot);
}

// Rounded to the nearest whole percent: rounding 0.15f * 100 up would show 16 for a 15% bonus.
int ChaTowerUnit::bonusPercent(float fraction) { return static_cast<int>(std::lround(fraction * 100.0f)); }

void ChaTowerUnit::onCreate(const BaseDataPtr& theData) {
    ChallengeUnit::onCreate(theData);
    clearList();
}

void ChaTowerUnit::onInit(const BaseDataPtr& theData) {
    ChallengeUnit::onInit(theData);
    if (floorText) floorText->setText(TextFormat::format(ScreenTool::text(TextId::towerFloor), Game::dataMgr->nativeData->towerFloor));
    // Without a tower row the bonus and time texts are left as they are; the floor number and the
    // power cost are set regardless.
    const TTower* floor = data ? data->tTowerData : nullptr;
    if (floor) {
        // The table holds fractions, so 0.2 is shown as 20.
        if (expText) expText->setText(TextFormat::format(ScreenTool::text(TextId::expBonus), bonusPercent(floor->advExpUp)));
        if (goldText) goldText->setText(TextFormat::format(ScreenTool::text(TextId::goldBonus), bonusPercent(floor->advGoldUp)));
        if (timeText) timeText->setText(StrTool::sedMinTime(floor->time));
    }
    if (powerText) powerText->setText(std::to_string(TConstant::towerCostPower));
    // onInit may run again on the same card, so old icons must go before new ones are added.
    clearList();
    if (data)
        for (const auto& item : data->rewardList) rewardList_.add(TUnit::RewardUnit, item, rewardRoot.get());
}

void ChaTowerUnit::onBeginButtonClicked() {
    // Only compares the power; nothing is deducted in this method.
    if (Game::dataMgr->nativeData->powerNum < TConstant::towerCostPower) {
        ScreenTool::tipText(TextId::notEnoughPower);
        return;
    }
    ScreenTool::sound(TAudio::ui_button);
    ScreenTool::startBattle(eGameType::tower, EEvent::enterTower);
}

void ChaTowerUnit::onRemove() {
    // The icons are returned first, then the base class finishes the removal.
    clearList();
    ChallengeUnit::onRemove();
}

ChaEndlessUnit::ChaEndlessUnit() { bindMethod("onBeginButtonClicked", [this] { onBeginButtonClicked(); }); }

void ChaEndlessUnit::onBeginButtonClicked() {
    ScreenTool::sound(TAudio::ui_button);
    ScreenTool::startBattle(eGameType::endless, EEvent::enterEndless);
}
