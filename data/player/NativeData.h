#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/ItemData.h"
#include "data/player/OrderedMap.h"
#include "data/player/SaveBoxData.h"
#include "data/player/SaveEquipData.h"
#include "data/player/SaveShopEquipData.h"
#include "data/player/SaveSkillData.h"

namespace engine {
class SaveStore;
}
class HeroData;
class SkillData;

// The player's save record: settings, currencies, power, daily counters, sign-in, progress,
// heroes, equipment, materials, skills and the shop's state. Exactly one exists, made by
// DataMgr's start-up and held in DataMgr::nativeData for the whole process; it owns its lists,
// maps and sub-records. Screens read the fields directly; every change goes through the
// operations below (or, for the four display settings, a direct write followed by setting
// isSave), and the root writes the whole record at the end of any frame that set isSave.
//
// It is stored as JSON under the key "NativeData" of the save store it was created with; the
// store must outlive the record. Time rules read DataMgr::serverTime through Game::dataMgr
// (0 when there is none). Main thread only.
class NativeData {
public:
    static inline const std::string kSaveKey = "NativeData";
    // Where an unreadable stored record is copied before a new player replaces it.
    static inline const std::string kUnreadablePrefix = "NativeData.unreadable.";
    // Where the stored text of a record that needed repairs is copied before the first save
    // of the session replaces it; the newest kRepairedCopiesKept copies stay.
    static inline const std::string kRepairedPrefix = "NativeData.repaired.";
    static constexpr int kRepairedCopiesKept = 3;
    // A stored time later than now by more than this is not believed (see pullDownFutureTimes).
    static constexpr std::int64_t kFutureSlackSeconds = 24 * 60 * 60;

    // Set by every change of a saved field; cleared only by a write that succeeded.
    static inline bool isSave = false;

    // --- the 58 saved fields, in their stored order -----------------------------------------
    std::string nativeId;       // empty = none; 24 random symbols for a new player
    std::string nativeVersion;  // game version that last ran this record
    std::int64_t registerTime = 0;  // Unix seconds
    bool isNew = false;         // only during the launch that created the record
    bool showNotice = false;
    bool showCtrl = false;
    float effectVolume = 1.0f;  // 0..1
    float musicVolume = 1.0f;   // 0..1
    bool hideText = false;
    bool reduceEffect = false;
    bool closeVibration = false;
    bool moveAttack = false;
    int playerLevel = 1;        // 1..60
    std::string playerName = "真是个好家伙";
    int playerExp = 0;
    int goldNum = 0;
    int crystalNum = 0;
    int powerNum = 90;          // may exceed 90 through grants
    std::int64_t powerBackTime = 0;  // Unix seconds: start of the running regeneration interval
    int dayAdsPowerCount = 0;
    int dayAdsGoldCount = 0;
    int dayAdsCrystalCount = 0;
    int dayAdvEquipCount = 0;
    bool isDayFreeEquip = true;
    int dayQuickAdvCount = 0;
    int signDay = 0;            // index of the next day of the seven-day list
    std::tm lastSignDate = earliestDate();  // local date and time of the last sign-in
    bool isSign = false;
    int advCount = 0;           // battles entered, all kinds; 0 = never fought
    int maxStage = 1;           // 1..24
    int rewardStage = 1;        // next chapter whose first-clear reward is unclaimed
    int unlockSkillStage = 1;
    int maxWave = 1;
    int nowHero = 1;
    OrderedMap<int, int> heroDic;  // hero id -> level
    std::vector<std::shared_ptr<SaveEquipData>> wearEquipList;  // by part - 1; null = nothing worn
    std::vector<int> partLevelList;                             // by part - 1
    std::vector<std::shared_ptr<SaveEquipData>> equipBagList;
    OrderedMap<int, int> materialBagDic;  // material id -> count (> 0)
    OrderedMap<int, std::shared_ptr<SaveSkillData>> ownSkillDic;
    std::vector<std::shared_ptr<SaveBoxData>> skillBoxList;
    int daySkillBoxBuyCount = 0;
    int skillBoxRefreshCount = 0;
    bool isFreeRefreshSkillBox = false;
    std::vector<int> dateList;  // year, month, day of the last daily reset
    std::int64_t shopCrystalTime = 0;  // Unix seconds: start of the crystal-shop period
    int totalAdsCount = 0;
    int dayAdsCount = 0;
    int adsCount = 0;
    bool adsIgnore = false;
    std::vector<bool> shopCrystalGetList;  // by pile id - 1
    int shopEquipBuyCount = 0;
    std::vector<std::shared_ptr<SaveShopEquipData>> shopEquipList;
    int shopEquipPower = 0;     // highlight jumps of the next lottery draw
    int towerFloor = 1;         // 1..301
    std::string localUserID;
    int realNameType = 0;
    std::string cid;

    // --- loading and saving -----------------------------------------------------------------
    // The stored record, repaired, or a new player's (written at once). A record that cannot
    // be parsed is first copied under kUnreadablePrefix + Unix seconds. When the store could
    // not be read, or that copy failed, or there is no store, the game plays on a new record
    // that is never written, so nothing on disk is lost.
    static std::unique_ptr<NativeData> create(engine::SaveStore* store);

    void init();        // a new player's values, then an immediate save
    // Repairs of a loaded record; true when any repair changed something.
    bool initUpdate();
    void setDateTime(); // dateList = the device's local date
    void checkNotice(); // a new game version raises the update notice
    // Writes the whole record. isSave stays set when the write fails, so the next frame's end
    // tries again; a run of failures is logged once.
    void saveData();
    // Whether this record writes to a store at all (see create).
    bool canSave() const { return store_ != nullptr && notSaved_.empty(); }
    // Why this run's progress is not saved (a read-only folder or file, a store that could not
    // be read); empty when it is saved.
    const std::string& notSavedReason() const { return notSaved_; }

    // Every stored time later than now (Unix seconds) by more than a day - the last daily
    // reset, the power and crystal-shop times, the last sign-in - comes down to now, with one
    // log line naming the clock. True when any moved.
    bool pullDownFutureTimes(std::int64_t now, const char* clock, bool markDirty);
    // A server time was accepted (DataMgr::acceptServerTime), before the daily reset runs.
    // The first one also undoes what the device clock pulled down at load where the server's
    // now does not find it in the future.
    void acceptServerTime(std::int64_t nowSeconds);

    // --- changes (each marks the record dirty unless noted) ---------------------------------
    void changePlayerGold(int num);
    void changePlayerCrystal(int num);
    // A fall from full power restarts the regeneration interval at the server time (on the
    // device clock before the first one); clamped to 0..90 only when isOver is false
    // (regeneration).
    void changePlayerPower(int num, bool isOver);
    // Moves the stamp only forward; an earlier or equal time changes nothing, not even the flag.
    void setPowerBackTime(std::int64_t theTime);
    // Levels up through every level the experience pays for; stops at 60 with 0 experience.
    void changePlayerExp(int num);
    void SetPlayerIgnoreAds(bool ignoreAds);
    void changeHero(int id);
    void updateHero(const OrderedMap<int, std::shared_ptr<HeroData>>& liveHeroes);
    void changeWearEquip(const OrderedMap<int, ItemDataPtr>& equipDic);
    void updateBagEquip(const std::vector<ItemDataPtr>& equipList);
    void updateBagMaterial(const OrderedMap<int, ItemDataPtr>& matDic);
    void addEquipPartLevel(int part);
    void addMaxStage();
    void setMaxWave(int num);
    void addRewardStage();
    void addTowerFloor();
    void addDayQuickAdvCount();
    void addUnlockSkillStage();
    void updateOwnSkillList(const OrderedMap<int, std::shared_ptr<SkillData>>& skillDic);
    // Sets the mark on the given record and on this record's own entry of that skill.
    void setSkillIsLike(SaveSkillData& data, bool isLike);
    void addBuyTimes();
    void updateSkillBoxList(const std::vector<std::shared_ptr<SaveBoxData>>& boxList);
    void addDayAdsPowerCount();
    void addDayAdsGoldrCount();
    void addDayAdsCrystalCount();
    void addDayAdsEquipCount();
    void getDayFreeEquip();
    // A finished rewarded video: counts toward the crystal piles while dayAdsCount is below 30.
    void addAdvCount();
    // Rolls the ten lottery slots and the jumps of the next draw.
    void createShopEquipList();
    // Marks a slot drawn and moves the highlight to it.
    void getShopEquip(SaveShopEquipData& data);
    void getShopCrystal(int index);
    // Restarts the crystal-shop period when it has run out; the seconds left (0 when it ran out).
    std::int64_t checkShopRefreshTime();
    // The seconds left at `now` (in seconds) in the crystal-shop period as it stands; 0 once it
    // has run out. Changes nothing.
    std::int64_t shopPeriodLeft(std::int64_t now) const;
    // After each server-time reply: the daily reset and the opening of the sign-in, each on a
    // later date than the last one only. True when the sign-in opened.
    bool checkDateTime();
    void signTheDay();
    void setShowCtrl(bool isShow);
    void setShowNotice(bool isShow);
    void setMoveAttack(bool isMove);
    void setEffectValume(float valume);
    void setMusicVolume(float valume);
    void SetIosLocalUserID(std::string id);

    // The constructor value of lastSignDate: 0001-01-01 00:00:00.
    static std::tm earliestDate();

private:
    using RepairNotes = std::vector<std::string>;
    struct StoredTimes {
        std::int64_t powerBackTime = 0;
        std::int64_t shopCrystalTime = 0;
        std::vector<int> dateList;
        std::tm lastSignDate{};
    };

    std::int64_t serverSeconds() const;
    // The checks a loaded record needs beyond the fix-ups of initUpdate, step by step; what
    // each step changed.
    RepairNotes repairLoaded();
    void repairIdentity(RepairNotes& notes);
    void repairProgress(RepairNotes& notes);
    void repairHeroes(RepairNotes& notes);
    void repairEquipment(RepairNotes& notes);
    void repairMaterials(RepairNotes& notes);
    void repairSkills(RepairNotes& notes);
    void repairShop(RepairNotes& notes);
    StoredTimes storedTimes() const;
    void setStoredTimes(const StoredTimes& times);
    // The text that saveData writes: the record, with the times as loaded while the load's
    // pull-down waits for a server time.
    std::string recordText();
    bool keepRepaired();

    engine::SaveStore* store_ = nullptr;
    bool saveFailureLogged_ = false;
    std::string notSaved_;
    std::string repairedOriginal_;  // the stored text, until its copy is made
    std::string lastWritten_;       // the text this session's last write left in the store
    std::optional<StoredTimes> loadPulled_;  // the times before the load's pull-down
};
