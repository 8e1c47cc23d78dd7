/*
 * Draws the crystal part of the shop: the piles on offer, the day's advert count and the time
 * until the next refresh. onInit draws all three, and afterwards the shop events redraw just the
 * parts they affect. The values are read from Game::dataMgr at each call, so the listed data must
 * be updated before its event is sent.
 */
#include "screens/shop/ShopCrystalMod.h"

#include <algorithm>

#include "app/event/EventMgr.h"
#include "app/tags/TUnit.h"
#include "app/util/DataTool.h"
#include "data/player/DataMgr.h"
#include "data/tables/TConstant.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

void ShopCrystalMod::readFields(engine::FieldReader& r) {
    r.part("crystalRoot", crystalRoot);
    r.part("refreshText", refreshText);
    r.part("dayText", dayText);
}

void ShopCrystalMod::onInit(const BaseDataPtr&) {
    updateCrystalList();
    updateDayAdvCount();
    updateShopCrystalRefreshTime();
}

void ShopCrystalMod::updateCrystalList() {
    // The old units go first; without this each event would add a second set of piles under
    // crystalRoot.
    cryList_.clear();
    for (const auto& pile : Game::dataMgr->modShopData->shopCrystalList)
        cryList_.add(TUnit::ShopCrystalUnit, pile, crystalRoot.get());
}

void ShopCrystalMod::updateDayAdvCount() {
    if (!dayText) return;
    dayText->setText(
        TextFormat::format(ScreenTool::text(TextId::dailyTotal), Game::dataMgr->nativeData->dayAdsCount, TConstant::shopDayAdvMaxCount));
}

void ShopCrystalMod::updateShopCrystalRefreshTime() {
    if (!refreshText) return;
    std::int64_t left = Game::dataMgr->modShopData->shopTime;
    if (Game::dataMgr->serverTime == 0) {
        // Before the first server time the rules' clock stands at 0, so the period would seem
        // to end decades from now. Until then the line counts on the device clock, within one
        // period; only a server time restarts the period.
        const std::int64_t length = static_cast<std::int64_t>(TConstant::shopCrystalResetTime) * 60;
        // The limit guards against a device clock set far back: with a period of 600 seconds, a
        // computed 5000 left is shown as 600.
        left = std::min(Game::dataMgr->nativeData->shopPeriodLeft(DataTool::getSecond()), length);
    }
    // Each remainder feeds the next smaller unit: 93784 seconds give 1 day, 2 hours and 3 minutes,
    // and the last 4 seconds are dropped. The text is a snapshot of this moment and does not count
    // down by itself.
    const std::int64_t days = left / 86400, hours = left % 86400 / 3600, minutes = left % 3600 / 60;
    refreshText->setText(TextFormat::format(ScreenTool::text(TextId::refreshIn), days, hours, minutes));
}

void ShopCrystalMod::addListener() {
    auto& bus = *Game::evnetMgr;
    bus.addListener(EEvent::dayAdsChange, this, [this](const BaseDataPtr&) {
        updateCrystalList();
        updateDayAdvCount();
    });
    bus.addListener(EEvent::getShopCrystal, this, [this](const BaseDataPtr&) { updateCrystalList(); });
    // A new period can change all three areas, so this event repeats the whole of onInit.
    bus.addListener(EEvent::refreshShopCrystal, this, [this](const BaseDataPtr&) {
        updateCrystalList();
        updateDayAdvCount();
        updateShopCrystalRefreshTime();
    });
    // Only the advert count is tied to the day here; the piles follow their own refresh event.
    bus.addListener(EEvent::newDay, this, [this](const BaseDataPtr&) { updateDayAdvCount(); });
}

void ShopCrystalMod::removeListener() {
    auto& bus = *Game::evnetMgr;
    // Keep this list equal to the events in addListener, because their handlers use this.
    for (EEvent e : {EEvent::dayAdsChange, EEvent::getShopCrystal, EEvent::refreshShopCrystal, EEvent::newDay})
        bus.removeListener(e, this);
}
