/*
 * Runs the equipment lottery from the button tap to the award. A tap or a finished video sets
 * getType and calls beginGetEquip, update then moves the highlight, and getEquip asks the shop
 * data to pay for and award the slot at nowIndex. isRun marks a draw in progress and blocks the
 * draw buttons meanwhile. The cells only display: what is taken or selected lives in the shop
 * data's slots, whose order the cells share. Leaving the scene goes through cutOffDraw instead of
 * the highlight.
 */
#include "screens/shop/ShopEquipMod.h"

#include <cmath>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAds.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TState.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TConstant.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "screens/ScreenPlatform.h"
#include "screens/ScreenTool.h"

namespace {

constexpr int kEpicQuality = 4;

NativeData* record() { return Game::dataMgr->nativeData.get(); }

}  // namespace

ShopEquipMod::ShopEquipMod() {
    bindMethod("onAdvClicked", [this] { onAdvClicked(); });
    bindMethod("onCryClicked", [this] { onCryClicked(); });
    bindMethod("onRefClicked", [this] { onRefClicked(); });
}

void ShopEquipMod::readFields(engine::FieldReader& r) {
    r.part("redObj", redObj);
    r.part("rateText", rateText);
    r.part("dayText", dayText);
    r.part("priceText", priceText);
    r.part("advImg", advImg);
    r.parts("equipList", cellObjs_);
}

// An object without its component still gets an entry, so cell i keeps matching slot i. Code that
// walks equipList must therefore expect empty entries.
void ShopEquipMod::onCreate() {
    for (const auto& object : cellObjs_) {
        ShopEquipItemMod* mod = object ? object->getComponent<ShopEquipItemMod>() : nullptr;
        if (!mod) engine::Log::error("ShopEquipMod: a lottery cell without its ShopEquipItemMod");
        equipList.emplace_back(mod);
    }
    if (equipList.size() != static_cast<std::size_t>(TConstant::shopEquipCount))
        engine::Log::error("ShopEquipMod: the lottery has " + std::to_string(equipList.size()) + " cells for " +
                           std::to_string(TConstant::shopEquipCount) + " slots");
}

// Returns null for an index without a cell, so a run can pass over a slot that has no cell to
// light.
ShopEquipItemMod* ShopEquipMod::cell(int index) const {
    return index >= 0 && index < static_cast<int>(equipList.size()) ? equipList[static_cast<std::size_t>(index)].get()
                                                                     : nullptr;
}

void ShopEquipMod::onInit(const BaseDataPtr&) { updateInfo(); }

// Taken slots count in neither number, so the rate shifts as slots are drawn. One epic among 8
// open slots is 12.5 and gives 12; three among 8 is 37.5 and gives 38.
int ShopEquipMod::epicRate(const std::vector<std::shared_ptr<SaveShopEquipData>>& slots) {
    int open = 0, epic = 0;
    for (const auto& slot : slots) {
        if (slot->isGet) continue;
        ++open;
        if (slot->quality == kEpicQuality) ++epic;
    }
    // With all slots taken the division would be 0/0, and converting the resulting NaN to int is
    // undefined.
    if (open == 0) return 0;
    // rint rounds in the current mode, which is to nearest with ties to even.
    return static_cast<int>(std::rint(static_cast<float>(epic) / static_cast<float>(open) * 100.0f));
}

// Redraws everything from the saved state, so it must run after the slots or the daily counters
// change. It also resets each cell's highlight to the saved selection.
void ShopEquipMod::updateInfo() {
    NativeData* d = record();
    if (!d) return;
    const auto& slots = Game::dataMgr->modShopData->shopEquipList;
    for (std::size_t i = 0; i < equipList.size(); ++i) {
        ShopEquipItemMod* mod = equipList[i].get();
        if (!mod || i >= slots.size()) continue;
        mod->addListener();
        mod->onInit(slots[i]);
    }
    // While the free draw is available the video picture and the count are hidden and the red
    // point is shown; once it is used, the reverse.
    ScreenTool::setShown(dayText.get(), !d->isDayFreeEquip);
    ScreenTool::setShown(advImg.get(), !d->isDayFreeEquip);
    ScreenTool::setShown(redObj.get(), d->isDayFreeEquip);
    // Shows the draws left, then the limit: with a limit of 5 and 2 used, the values are 3 and 5.
    if (dayText)
        dayText->setText(TextFormat::format(ScreenTool::text(TextId::todayCount), TConstant::dayAdsEquipCount - d->dayAdvEquipCount,
                                            TConstant::dayAdsEquipCount));
    if (priceText) priceText->setText(std::to_string(TConstant::shopEquipGetCrystal));
    if (rateText) rateText->setText(TextFormat::format(ScreenTool::text(TextId::epicChance), epicRate(d->shopEquipList)));
}

std::vector<int> ShopEquipMod::getEquipCount() const {
    std::vector<int> open;
    const auto& slots = Game::dataMgr->modShopData->shopEquipList;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->saveData && !slots[i]->saveData->isGet) open.push_back(static_cast<int>(i));
    return open;
}

// Places the run's start on the first slot saved as selected. If none is selected, nowIndex keeps
// its earlier value.
void ShopEquipMod::setNowIndex() {
    const auto& slots = Game::dataMgr->modShopData->shopEquipList;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->saveData && slots[i]->saveData->isSelect) {
            nowIndex = static_cast<int>(i);
            return;
        }
}

void ShopEquipMod::onAdvClicked() {
    NativeData* d = record();
    if (isRun || !d) return;
    // Comes before the free and video branches, so no video is started when there is no slot left
    // to win.
    if (getEquipCount().empty()) {
        ScreenTool::tipText(TextId::nothingToDraw);
    } else if (d->isDayFreeEquip) {
        getType = ModShopData::freeDraw;
        beginGetEquip();
    } else if (d->dayAdvEquipCount < TConstant::dayAdsEquipCount) {
        // No run starts yet: the draw begins in onAdsFinish, once the video has been watched.
        ScreenPlatform::adsPlay(TAds::getEquip);
        ScreenTool::sendWatchAds(TAds::getEquip, TState::start);
    } else {
        ScreenTool::tipText(TextId::todayUsedUp);
    }
}

void ShopEquipMod::onCryClicked() {
    NativeData* d = record();
    if (isRun || !d) return;
    if (getEquipCount().empty()) {
        ScreenTool::tipText(TextId::nothingToDraw);
    } else if (d->crystalNum >= TConstant::shopEquipGetCrystal) {
        // The crystals are only checked here, not taken. getEquip pays when the highlight stops,
        // so the balance can still fall short by then.
        getType = ModShopData::crystalDraw;
        beginGetEquip();
    } else {
        ScreenTool::shortageOffer(EResType::crystal, 1);
    }
}

void ShopEquipMod::onAdsFinish(const BaseDataPtr& data) {
    // The adsFinish event is shared by other video placements, and sValue names the one that
    // finished. Without this test a video watched elsewhere would start a draw.
    if (!data || data->sValue != TAds::getEquip) return;
    getType = ModShopData::videoDraw;
    beginGetEquip();
    ScreenTool::sendWatchAds(TAds::getEquip, TState::finish);
}

// Callers set getType first, since getEquip and cutOffDraw settle the draw by it.
void ShopEquipMod::beginGetEquip() {
    // Remembers the day of the start, so that dayPassedSinceBegin can detect a daily reset during
    // the run.
    if (NativeData* d = record()) beginDate_ = d->dateList;
    nowTime = 0.0f;
    isRun = true;
    jumpTime = kFirstJumpTime;
    jumpCount = 0;
    setNowIndex();
    const std::vector<int> open = getEquipCount();
    // A single open slot leaves nowhere to jump, so it is awarded within this call and update
    // never sees the run.
    if (open.size() == 1) {
        nowIndex = open.front();
        getEquip();
    }
}

void ShopEquipMod::update() {
    NativeData* d = record();
    if (!isRun || !d) return;
    // Tested before the timer, so the award comes on the update after the last jump, without
    // another wait.
    if (jumpCount >= d->shopEquipPower) {
        getEquip();
        return;
    }
    nowTime += time().deltaTime();
    // At most one jump happens per update, however long the frame was, because nowTime restarts
    // from zero after a jump. The wait grows from 0.02 s to 0.025 s and 0.03 s, reaching 0.07 s
    // after ten jumps.
    if (nowTime <= jumpTime) return;
    const auto& slots = Game::dataMgr->modShopData->shopEquipList;
    const int count = static_cast<int>(slots.size());
    if (getEquipCount().empty() || count == 0) {
        // Nothing left to land on (the slots can only change under a run through a refresh).
        isRun = false;
        return;
    }
    if (ShopEquipItemMod* from = cell(nowIndex)) from->setTempSelect(false);
    // Steps at least once, wraps at the end and skips taken slots: from 8 of ten slots, with 9 and
    // 0 taken, it lands on 1. The loop ends only because the check above found an open slot.
    do nowIndex = (nowIndex + 1) % count;
    while (slots[static_cast<std::size_t>(nowIndex)]->saveData->isGet);
    if (ShopEquipItemMod* to = cell(nowIndex)) to->setTempSelect(true);
    ScreenTool::sound(TAudio::ui_lottery);
    ++jumpCount;
    nowTime = 0.0f;
    jumpTime += kJumpSlowdown;
}

void ShopEquipMod::getEquip() {
    // Cleared before any exit below, so a failed award cannot leave the buttons blocked or repeat
    // on the next update.
    isRun = false;
    ModShopData& shop = *Game::dataMgr->modShopData;
    if (nowIndex < 0 || nowIndex >= static_cast<int>(shop.shopEquipList.size())) return;
    RewardDataPtr reward =
        shop.getShopEquip(shop.shopEquipList[static_cast<std::size_t>(nowIndex)], getType, dayPassedSinceBegin());
    if (!reward) {
        // The crystals were spent elsewhere while the highlight ran: nothing is paid or drawn.
        updateInfo();
        // Only a crystal draw has a price to fall short of, so other draws that return no reward
        // just redraw the cells.
        if (getType == ModShopData::crystalDraw) ScreenTool::shortageOffer(EResType::crystal, 1);
        return;
    }
    announceDraw(reward, getType, true);
}

// The events are sent in both modes, because the award has been made either way. With showReward
// false the pop-up and the redraw of the cells are left out.
void ShopEquipMod::announceDraw(const RewardDataPtr& reward, int type, bool showReward) {
    if (showReward) {
        ScreenTool::showReward(reward, 1);
        updateInfo();
    }
    Game::evnetMgr->sendEvent(EEvent::shopGetEquip);
    Game::evnetMgr->sendEvent(EEvent::getReward);
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
    if (type == ModShopData::freeDraw) Game::evnetMgr->sendEvent(EEvent::getFreeEquip);
}

bool ShopEquipMod::dayPassedSinceBegin() const {
    const NativeData* d = record();
    // Any difference in the date list counts as a new day; without a record the answer is false.
    return d && d->dateList != beginDate_;
}

// isRun is cleared first, so a second call does nothing. Free and crystal draws can simply be
// dropped because their payment happens only in getShopEquip.
void ShopEquipMod::cutOffDraw() {
    if (!isRun) return;
    isRun = false;
    if (getType != ModShopData::videoDraw) return;
    ModShopData& shop = *Game::dataMgr->modShopData;
    // Uses landingSlot rather than nowIndex, which is still somewhere along the highlight's way
    // when the run is cut off.
    if (RewardDataPtr reward = shop.getShopEquip(shop.landingSlot(), ModShopData::videoDraw, dayPassedSinceBegin()))
        announceDraw(reward, ModShopData::videoDraw, false);
}

void ShopEquipMod::onRefClicked() {
    ScreenTool::sound(TAudio::ui_button);
    // With every slot taken the refresh is done at once, passing true where ShopRefreshLayer
    // passes false. The shopRefresh event then comes back to this module and redraws the cells.
    // While open slots remain, the layer asks first.
    if (getEquipCount().empty()) {
        Game::dataMgr->modShopData->refreshShopEquip(true);
        Game::evnetMgr->sendEvent(EEvent::shopRefresh);
        return;
    }
    Game::uiMgr->openLayer(TLayer::ShopRefreshLayer, 1, nullptr);
}

void ShopEquipMod::addListener() {
    Game::evnetMgr->addListener(EEvent::shopRefresh, this, [this](const BaseDataPtr& data) { onShopRefresh(data); });
    Game::evnetMgr->addListener(EEvent::adsFinish, this, [this](const BaseDataPtr& data) { onAdsFinish(data); });
}

void ShopEquipMod::removeListener() {
    Game::evnetMgr->removeListener(EEvent::shopRefresh, this);
    Game::evnetMgr->removeListener(EEvent::adsFinish, this);
}

void ShopEquipMod::onRemove() {
    // Must precede the cells' teardown and the end of this module, since it may still award a
    // video draw and send its events.
    cutOffDraw();
    removeListener();
    for (const auto& mod : equipList)
        if (ShopEquipItemMod* m = mod.get()) {
            m->removeListener();
            m->onRemove();
        }
}
