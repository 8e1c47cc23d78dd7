#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/RewardData.h"
#include "data/player/SaveShopEquipData.h"
#include "data/player/ShopCrystalData.h"
#include "data/player/ShopEquipData.h"

// The shop rules: the equipment lottery (ten slots, drawn free once a day, after a rewarded
// video or for crystals, rolled anew for gold or for free once all are drawn) and the nine
// crystal piles, which open as rewarded videos are watched within a seven-day period. The
// saved state lives in the save record (Game::dataMgr->nativeData); the module keeps live
// wrappers for the shop page.
class ModShopData {
public:
    enum GetType { freeDraw = 0, videoDraw = 1, crystalDraw = 2 };

    std::vector<ShopCrystalDataPtr> shopCrystalList;  // one per pile, in table order
    std::vector<ShopEquipDataPtr> shopEquipList;      // one per saved slot, in slot order
    std::int64_t shopTime = 0;  // seconds left in the crystal-shop period, refreshed every frame

    static std::unique_ptr<ModShopData> create();
    void initSaveData();
    void updateShopEquipList();

    // 0 = rolled anew; 1 = too little gold for a paid roll (nothing changed).
    int refreshShopEquip(bool isAuto);
    // The slot the next draw lands on: from the highlighted slot, shopEquipPower moves, each to
    // the next slot not yet drawn (wrapping). Null when every slot is drawn.
    ShopEquipDataPtr landingSlot() const;
    // The index in slots that a draw of `power` moves lands on, or -1 when all are drawn.
    static int landingIndex(const std::vector<std::shared_ptr<SaveShopEquipData>>& slots, int power);
    // Draws the slot and pays for it (getType: GetType). A crystal draw checks the crystals
    // again when it pays; it, or a slot already drawn, gives null and changes nothing.
    // `dayBefore`: a free or video draw begun before a daily reset that came while it ran. Its
    // free draw or video belonged to the day before, so today's counters are left alone.
    RewardDataPtr getShopEquip(const ShopEquipDataPtr& data, int getType, bool dayBefore = false);

    // 0 = the pile can be taken, 1 = taken in this period (or no such pile), 2 = too few videos.
    int checkShopCrystal(int id) const;
    // Takes the pile (its crystals go straight into the record); null when the check refuses.
    RewardDataPtr getShopCrystal(int id);

    // Every frame, after power regeneration: the crystal-shop period.
    void checkShopCrystalRefreshTime();
};
