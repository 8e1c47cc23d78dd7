/*
 * Developer panel whose buttons change player data directly; the resource, material and equipment
 * grants then send events so that the rest of the game can react. The buttons are bound by name in
 * the constructor, and the three toggles receive their checked state through checkedArg.
 * onOpenStart decides whether the panel may open at all.
 */
#include "screens/debug/DebugLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/ui/DebugPanelGate.h"
#include "data/player/DataMgr.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/EMaterialType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/PlatMgr.h"
#include "screens/ScreenPlatform.h"

namespace {

// Dereferences the pointer, so the player record must exist before a button uses this.
NativeData& record() { return *Game::dataMgr->nativeData; }

void send(std::initializer_list<EEvent> events) {
    for (EEvent e : events) Game::evnetMgr->sendEvent(e);
}

// An argument that is not a boolean counts as unchecked.
bool checkedArg(const engine::MethodArg& arg) { return arg.is_boolean() && arg.get<bool>(); }

// Shared by onCrystalButtonClicked and the test video, so both give the same amount.
void addGold() {
    record().changePlayerGold(DebugLayer::kGold);
    send({EEvent::debugAddRes, EEvent::checkRoleUp});
}

}  // namespace

DebugLayer::DebugLayer() {
    bindMethod("onCrystalButtonClicked", [this] { onCrystalButtonClicked(); });
    bindMethod("onSoulButtonClicked", [this] { onSoulButtonClicked(); });
    bindMethod("onScrollButtonClicked", [this] { onScrollButtonClicked(); });
    bindMethod("onExpButtonClicked", [this] { onExpButtonClicked(); });
    bindMethod("onPowerButtonClicked", [this] { onPowerButtonClicked(); });
    bindMethod("onEquipButtonClicked", [this] { onEquipButtonClicked(); });
    bindMethod("onRedEquipButtonClicked", [this] { onRedEquipButtonClicked(); });
    bindMethod("onHeroButtonClicked", [this](const engine::MethodArg& arg) { onHeroButtonClicked(checkedArg(arg)); });
    bindMethod("onMonsterButtonClicked", [this](const engine::MethodArg& arg) { onMonsterButtonClicked(checkedArg(arg)); });
    bindMethod("onSpeedButtonClicked", [this](const engine::MethodArg& arg) { onSpeedButtonClicked(checkedArg(arg)); });
    bindMethod("unlockButtonClicked", [this] { unlockButtonClicked(); });
    bindMethod("towerButtonClicked", [this] { towerButtonClicked(); });
    bindMethod("towerTenButtonClicked", [this] { towerTenButtonClicked(); });
    bindMethod("onBackOneYearClicked", [this] { onBackOneYearClicked(); });
    bindMethod("onAdvFinishButtonClicked", [this] { onAdvFinishButtonClicked(); });
    bindMethod("OnPlayAdTest", [this] { OnPlayAdTest(); });
}

void DebugLayer::onOpenStart(const BaseDataPtr& data) {
    // Its grants are for developers: a released game must not be able to open it.
    if (!DebugPanelGate::allowed()) {
        engine::Log::warning("DebugLayer: the developer panel opens only in editor runs, or on a device with the setting debugPanel on");
        // The panel hides itself and returns before BaseLayer::onOpenStart, so the base class's
        // opening steps do not run.
        object().setActive(false);
        return;
    }
    BaseLayer::onOpenStart(data);
}

// This button gives gold; crystals come from onSoulButtonClicked.
void DebugLayer::onCrystalButtonClicked() { addGold(); }

void DebugLayer::onSoulButtonClicked() {
    record().changePlayerCrystal(kCrystal);
    send({EEvent::debugAddRes, EEvent::checkRoleUp});
}

void DebugLayer::onScrollButtonClicked() {
    // Each material row is granted kMaterial pieces, except those of type skillOrb.
    for (const auto& row : TableData::TMaterialArr)
        if (row.type != static_cast<int>(EMaterialType::skillOrb)) Game::dataMgr->modRoleData->changeBagMaterial(row.id, kMaterial);
    send({EEvent::getReward, EEvent::checkRoleUp});
}

void DebugLayer::onExpButtonClicked() {
    record().changePlayerExp(kExp);
    send({EEvent::debugAddRes});
}

void DebugLayer::onPowerButtonClicked() {
    record().changePlayerPower(kPower, true);
    send({EEvent::debugAddRes});
}

void DebugLayer::giveEquip(int quality) {
    const auto& pool = Game::dataMgr->equipPoolList;
    if (pool.empty()) return;
    Game::dataMgr->modRoleData->getItem(*ItemData::createEquip(RuleHelpers::pickUniform(pool), quality));
    send({EEvent::getReward, EEvent::checkRoleUp});
}

// Both equipment buttons draw from the same pool and differ only in quality, 1 here and 6 below.
void DebugLayer::onEquipButtonClicked() { giveEquip(1); }
void DebugLayer::onRedEquipButtonClicked() { giveEquip(6); }

// The flag lives in dataMgr, so it does not depend on the panel staying open.
void DebugLayer::onHeroButtonClicked(bool isCheck) { Game::dataMgr->isHeroInvincible = isCheck; }
void DebugLayer::onMonsterButtonClicked(bool isCheck) { Game::dataMgr->isMonsterInvincible = isCheck; }

void DebugLayer::onSpeedButtonClicked(bool isCheck) {
    Game::dataMgr->superSpeed = isCheck;
    // Unchecking sets the scale to 1 outright, not to whatever it was before.
    engine().time().setTimeScale(isCheck ? kSuperSpeed : 1.0f);
}

void DebugLayer::unlockButtonClicked() {
    // At the last stage both calls below are skipped, so the two stage records are advanced
    // together or not at all.
    if (record().maxStage >= TConstant::maxStageCount) return;
    record().addMaxStage();
    record().addRewardStage();
}

void DebugLayer::towerButtonClicked() {
    if (record().towerFloor < TConstant::challengeTowerMaxFloor) record().addTowerFloor();
}

void DebugLayer::towerTenButtonClicked() {
    // Repeats the single step so that the cap is tested before each floor; once it is reached, the
    // remaining passes do nothing.
    for (int i = 0; i < 10; ++i) towerButtonClicked();
}

void DebugLayer::onBackOneYearClicked() {
    auto& date = record().dateList;
    if (date.empty()) return;
    --date[0];
    // The list was changed in place, not through a NativeData method, so the save flag is raised
    // here.
    NativeData::isSave = true;
}

// addGold is handed over as a callback, not called here.
void DebugLayer::OnPlayAdTest() { ScreenPlatform::playSecondNetworkTestVideo(addGold); }
