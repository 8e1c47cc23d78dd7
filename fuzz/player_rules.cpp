// A stored record loaded as a launch loads it, then the rules that read it every frame or on
// the first screens: the power's regeneration before and after a server time, the shop's
// periods and lottery, the skill boxes, the tower, a quick merge, the stage reward, the sign-in
// and the save. Whatever the record holds, none of them may fault.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/Game.h"
#include "data/player/DataMgr.h"
#include "data/player/ModAdvData.h"
#include "data/player/ModChaData.h"
#include "data/player/ModRoleData.h"
#include "data/player/ModShopData.h"
#include "data/player/ModSkillData.h"
#include "data/player/NativeData.h"
#include "data/player/SkillBoxData.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySaveStore.h"
#include "fuzz/HeadlessGame.h"

namespace {

// 2026-12-29 13:44:41 UTC in Unix milliseconds, the moment the played seed was saved.
constexpr std::int64_t kServerMs = 1'798'551'881'000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::startHeadlessGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto store = std::make_unique<engine::MemorySaveStore>();
    store->put(NativeData::kSaveKey, std::string(reinterpret_cast<const char*>(data), size));
    Game::dataMgr = Game::create<DataMgr>();
    DataMgr& dm = *Game::dataMgr;
    dm.useSaveStore(std::move(store));
    dm.Init();
    dm.checkPowerBack();
    (void)dm.acceptServerTime(kServerMs);
    dm.checkPowerBack();
    (void)dm.nativeData->checkShopRefreshTime();
    dm.modShopData->checkShopCrystalRefreshTime();
    (void)dm.modShopData->landingSlot();
    for (const auto& box : dm.modSkillData->skillBoxList)
        if (box) (void)dm.modSkillData->checkBuySkillBox(*box);
    (void)dm.modChaData->towerData();
    (void)dm.modRoleData->QuickMerge();
    (void)dm.modAdvData->getStageReward();
    (void)dm.signTheDay();
    dm.nativeData->saveData();
    Game::dataMgr.reset();
    engine::Log::clearEntries();
    return 0;
}
