/*
 * Handles equipment slots that are drawn and crystal piles that are claimed. The save record holds
 * the slots and the taken flags, and the two live lists mirror it: the slots are rebuilt after a
 * refresh or a draw, the piles are updated flag by flag. landingSlot works out where the highlight
 * stops, and getShopEquip charges for and grants the slot it is handed. initSaveData has to run
 * before either list is used.
 */
#include "data/player/ModShopData.h"

#include "app/Game.h"
#include "app/tags/TLog.h"
#include "data/player/DataMgr.h"
#include "data/player/LogData.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/EResType.h"
#include "data/tables/progress/TText.h"

namespace {

NativeData& record() { return *Game::dataMgr->nativeData; }

}  // namespace

std::unique_ptr<ModShopData> ModShopData::create() { return std::make_unique<ModShopData>(); }

void ModShopData::initSaveData() {
    const auto& taken = record().shopCrystalGetList;
    shopCrystalList.clear();
    // The saved flags may be fewer than the table's rows; a pile without a flag counts as not
    // taken.
    for (std::size_t i = 0; i < TableData::TShopCrystalArr.size(); ++i)
        shopCrystalList.push_back(
            ShopCrystalData::create(TableData::TShopCrystalArr[i].id, i < taken.size() && taken[i]));
    updateShopEquipList();
}

void ModShopData::updateShopEquipList() {
    shopEquipList.clear();
    for (const auto& slot : record().shopEquipList) shopEquipList.push_back(ShopEquipData::create(slot));
}

int ModShopData::refreshShopEquip(bool isAuto) {
    NativeData& d = record();
    if (!isAuto) {
        const TPlayerLevel* row = TableData::getTPlayerLevelData(d.playerLevel);
        const int cost = row ? row->shopRefreshGold : 0;
        // The price is tested before anything changes, so code 1 leaves gold and slots untouched.
        // An automatic refresh skips the price altogether.
        if (d.goldNum < cost) return 1;
        d.changePlayerGold(-cost);
    }
    d.createShopEquipList();
    updateShopEquipList();
    return 0;
}

int ModShopData::landingIndex(const std::vector<std::shared_ptr<SaveShopEquipData>>& slots, int power) {
    const int n = static_cast<int>(slots.size());
    int open = 0, at = 0;
    for (int i = 0; i < n; ++i) {
        if (!slots[static_cast<std::size_t>(i)]->isGet) ++open;
        if (slots[static_cast<std::size_t>(i)]->isSelect) at = i;
    }
    // Must come before the loops below, which would never end with every slot drawn. It also
    // catches an empty list, where % n would divide by zero.
    if (open == 0) return -1;
    for (int move = 0; move < power; ++move) {
        // Only open slots use up a move. With four slots, slot 1 drawn and the highlight on 0, a
        // power of 2 goes to 2 and then 3; a power of 3 comes round to 0.
        do at = (at + 1) % n;
        while (slots[static_cast<std::size_t>(at)]->isGet);
    }
    // With no move at all (or a highlight resting on a drawn slot) the first open slot after it.
    while (slots[static_cast<std::size_t>(at)]->isGet) at = (at + 1) % n;
    return at;
}

ShopEquipDataPtr ModShopData::landingSlot() const {
    const int at = landingIndex(record().shopEquipList, record().shopEquipPower);
    return at < 0 || at >= static_cast<int>(shopEquipList.size()) ? nullptr : shopEquipList[static_cast<std::size_t>(at)];
}

RewardDataPtr ModShopData::getShopEquip(const ShopEquipDataPtr& data, int getType, bool dayBefore) {
    if (!data || !data->saveData || data->saveData->isGet) return nullptr;
    NativeData& d = record();
    // dayBefore leaves out the day's counting for video and free draws; a crystal draw is charged
    // either way.
    switch (getType) {
        case crystalDraw:
            if (d.crystalNum < TConstant::shopEquipGetCrystal) return nullptr;
            d.changePlayerCrystal(-TConstant::shopEquipGetCrystal);
            break;
        case videoDraw:
            if (!dayBefore) d.addDayAdsEquipCount();
            break;
        default:
            if (!dayBefore) d.getDayFreeEquip();
            break;
    }
    // Copied first, so the reward does not depend on what the slot holds once the record has
    // marked the draw.
    const int id = data->saveData->id;
    const int quality = data->saveData->quality;
    d.getShopEquip(*data->saveData);
    Game::dataMgr->modRoleData->getItem(*ItemData::createEquip(id, quality));
    updateShopEquipList();
    return RewardData::create(RuleHelpers::text(TextId::rewardTitle), {ItemData::createEquip(id, quality)});
}

int ModShopData::checkShopCrystal(int id) const {
    const NativeData& d = record();
    const TShopCrystal* pile = TableData::getTShopCrystalData(id);
    // Ids count from 1 and the flags from 0, so pile 3 uses flag 2. An unknown pile gives the same
    // code as one already taken.
    if (!pile || id < 1 || id > static_cast<int>(d.shopCrystalGetList.size())) return 1;
    if (d.shopCrystalGetList[static_cast<std::size_t>(id - 1)]) return 1;
    if (d.adsCount < pile->advNum) return 2;
    return 0;
}

RewardDataPtr ModShopData::getShopCrystal(int id) {
    if (checkShopCrystal(id) != 0) return nullptr;
    const int num = TableData::getTShopCrystalData(id)->cryNum;
    record().changePlayerCrystal(num);
    for (auto& pile : shopCrystalList)
        if (pile->id == id) pile->isGet = true;
    // The live pile was matched by id, while the record takes the position, hence id - 1.
    record().getShopCrystal(id - 1);
    RuleHelpers::sendLog(LogShopGetCrystalPileData::create(TLog::shopGetCrystalPile, id));
    return RewardData::create(RuleHelpers::text(TextId::rewardTitle), {ItemData::createRes(static_cast<int>(EResType::crystal), num)});
}

void ModShopData::checkShopCrystalRefreshTime() {
    if (!Game::dataMgr || !Game::dataMgr->nativeData) return;
    shopTime = record().checkShopRefreshTime();
    // Until the time reaches 0 the piles keep their flags and no event is sent.
    if (shopTime != 0) return;
    for (auto& pile : shopCrystalList) pile->isGet = false;
    RuleHelpers::sendEvent(EEvent::refreshShopCrystal);
}
