#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/BattleData.h"
#include "data/player/GameData.h"
#include "data/player/ItemData.h"
#include "data/player/ModAdvData.h"
#include "data/player/ModChaData.h"
#include "data/player/ModRoleData.h"
#include "data/player/ModShopData.h"
#include "data/player/ModSkillData.h"
#include "data/player/NativeData.h"
#include "data/player/RewardData.h"
#include "data/player/SignDayData.h"
#include "data/player/eGameType.h"

namespace engine {
class SaveStore;
}
class UniversalUserData;

// The owner of the player's data and of the progression rules (Game::dataMgr): the design
// tables, the save record, the rule modules, the server time and the time rules built on it
// (power, the daily reset, the sign-in). Lives for the whole process; main thread only.
//
// Init runs before the telemetry, resource, audio, scene, unit, platform, interface and
// publisher managers exist, so it uses only the event bus. The server time comes from the
// network manager, which the start-up asks for it (and for the white list) right after Init;
// each reply arrives through acceptServerTime.
class DataMgr {
public:
    // Server times outside this window are not believed (Unix milliseconds, 2020 to 2200).
    static constexpr std::int64_t kEarliestServerTime = 1'577'836'800'000;
    static constexpr std::int64_t kLatestServerTime = 7'258'118'400'000;

    enum class ServerTimeUpdate { applied, stale, implausible };

    // The exit status of a copy of the game started on a save folder another copy is using.
    static constexpr int kExitSaveInUse = 3;
    // Shown once, on the main screen, when this run's progress cannot be saved.
    static inline const std::string kNotSavedTip = "存档无法写入，本次游戏的进度将不会保存";

    std::unique_ptr<NativeData> nativeData;
    // The selected hero's fighter statistics, made once by Init and rebuilt by the role rules.
    BattleDataPtr roleData;
    std::unique_ptr<ModShopData> modShopData;
    std::unique_ptr<ModRoleData> modRoleData;
    std::unique_ptr<ModAdvData> modAdvData;
    std::unique_ptr<ModSkillData> modSkillData;
    std::unique_ptr<ModChaData> modChaData;
    // The current or last battle run; null before the first battle.
    GameDataPtr gameData;
    // Seconds into the running power interval, or TConstant::powerBackTime while power is full.
    std::int64_t powerTime = 0;
    std::vector<int> equipPoolList;  // TEquip ids unlocked by maxStage, in table order
    // Unix milliseconds; 0 until the first reply. Written only by acceptServerTime.
    std::int64_t serverTime = 0;
    std::vector<std::shared_ptr<SignDayData>> signList;  // one per TSign row, in table order
    std::optional<std::vector<std::string>> whiteListForDebug;  // nothing reads it
    // The publisher account; empty until a publisher login fills it. Made by Init.
    std::unique_ptr<UniversalUserData> universalUserData;
    // Developer switches (not saved).
    bool isHeroInvincible = false;
    bool isMonsterInvincible = false;
    bool superSpeed = false;

    DataMgr();
    ~DataMgr();

    // The store the record lives in; without one, Init opens the SQLite store of the saveDir
    // setting. Call before Init (tests pass a memory store or one in a temporary directory).
    void useSaveStore(std::unique_ptr<engine::SaveStore> store);

    void Init();
    void initSaveData();
    void initEquipPool();

    // Every frame: power regeneration from the server time. The seconds beyond the last full
    // interval are dropped; nothing happens before the first server time.
    void checkPowerBack();
    // A server-time reply. Time only moves forward: an older or implausible time is refused.
    // An applied one runs the daily reset and the sign-in check.
    ServerTimeUpdate acceptServerTime(std::int64_t ms);

    // Whether the sign-in is offered now: open, and a server time has arrived (before it, no
    // red point and no active sign button, since the sign-in itself would be refused).
    bool canSignToday() const;
    // Whether today's sign-in has been taken (known without a server time).
    bool signedToday() const;
    // The tip saying this run is not saved, once per run; nothing when it is saved (or the tip
    // was taken already).
    std::optional<std::string> takeSaveNotice();

    // Today's sign-in reward, granted. Null (nothing changes) before the first server time,
    // since the day the sign-in is recorded under would be unknown.
    RewardDataPtr signTheDay();
    // The rewards of the resource top-up videos; each grants, then counts, then announces.
    // The returned list is for display and is already granted.
    RewardDataPtr advAddPower();
    RewardDataPtr advAddGold();
    RewardDataPtr advAddCrystal();

    // Expands tools into concrete items, grants everything and returns what was granted.
    std::vector<ItemDataPtr> createRewardList(const std::vector<ItemDataPtr>& itemList);
    // Grants every item of a list that holds no tools, in order.
    void getReward(const std::vector<ItemDataPtr>& rewardList);

    // Starts a battle run just before the scene changes to the battle: the hero at full hp, a
    // new gameData (a stage run plays modAdvData->nowStage), the battle counted, and for a stage
    // or a tower floor its power taken (not clamped) and the start telemetry sent. The callers
    // have checked the power; the endless run and the first battle need none.
    void enterBattle(eGameType type);
    // Ends the run in gameData, once per battle, and returns what was granted (bValue = isWin).
    // A stage battle, won or lost, pays the chapter's experience and what was picked up; its
    // first clear opens the next chapter. A tower win pays the floor's reward and moves up (floor
    // 301 stays for good); a tower loss and an endless run grant nothing.
    RewardDataPtr battleEnd(bool isWin);

private:
    RewardDataPtr resourceReward(int resId, int num);
    RewardDataPtr towerEnd(bool isWin);
    RewardDataPtr stageEnd(bool isWin);

    std::unique_ptr<engine::SaveStore> store_;
    std::string saveNotice_;
};
