/*
 * Builds the player's state, then applies the rules that change it: server time drives power
 * regeneration and the sign-in, and battles and videos pay out. Init loads the tables, makes the
 * rule modules, reads the save record and only then derives the hero's statistics and the
 * equipment pool, because later steps read earlier ones. A battle runs from enterBattle, which
 * makes gameData, to battleEnd, which picks the ending by the run's type. Sign-in and battle items
 * are granted through getReward, while the video top-ups change the record directly. Several
 * methods use nativeData unchecked, so Init comes first.
 */
#include "data/player/DataMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/Game.h"
#include "app/tags/TLog.h"
#include "app/tags/TState.h"
#include "data/player/LogData.h"
#include "data/player/RuleHelpers.h"
#include "data/player/UniversalUserData.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "data/tables/progress/eChallengeType.h"
#include "data/tables/progress/EItemType.h"
#include "data/tables/progress/EResType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/settings/Settings.h"
#include "engine/store/SqliteSaveStore.h"

DataMgr::DataMgr() = default;
DataMgr::~DataMgr() = default;

void DataMgr::useSaveStore(std::unique_ptr<engine::SaveStore> store) { store_ = std::move(store); }

void DataMgr::Init() {
    // The rules reach the player data through Game::dataMgr.
    if (Game::dataMgr.get() != this) engine::Log::error("DataMgr::Init: Game::dataMgr must own this manager first");
    // The tables load before anything else here: the sign-in days and the equipment pool are built
    // from their rows.
    TableData::init();
    whiteListForDebug = std::vector<std::string>{};
    signList.clear();
    equipPoolList.clear();

    modShopData = ModShopData::create();
    modRoleData = ModRoleData::create();
    modAdvData = ModAdvData::create();
    modSkillData = ModSkillData::create();
    modChaData = ModChaData::create();
    // The modules must exist by now, since initSaveData calls into each of them once the record is
    // loaded.
    initSaveData();
    // It reads the selected hero, the hero levels and the worn pieces, so it follows the modules.
    roleData = BattleData::createHero();
    universalUserData = std::make_unique<UniversalUserData>();
    // Needs the loaded maxStage as well as the tables.
    initEquipPool();

}

// Loads the record first, then lets the modules set themselves up. signList is only appended to
// here; Init has cleared it beforehand.
void DataMgr::initSaveData() {
    if (!store_) {
        auto opened = engine::SqliteSaveStore::openFromSettings(engine::settings());
        if (opened.failure == engine::SqliteSaveStore::Failure::inUse) {
            // Two copies on one save would each write their own record over the other's. The
            // player reads why once, on standard error: not through the log, whose echo and
            // first-error report would each say it again.
            const std::string message = "glimmerhold: " + opened.error + "; close it first, or start this one with "
                                        "--saveDir <another folder>";
            std::fprintf(stderr, "%s\n", message.c_str());
            // _Exit skips destructors and atexit handlers and need not flush streams, so the open
            // output streams are written out first.
            std::fflush(nullptr);
            std::_Exit(kExitSaveInUse);
        }
        if (opened.store)
            store_ = std::move(opened.store);
        else
            engine::Log::error("player data: the save store could not be opened: " + opened.error);
    }
    // store_ is still null here if opening failed, and the game goes on with a notice when the
    // record cannot save. NativeData gets a plain pointer; ownership stays with this manager.
    nativeData = NativeData::create(store_.get());
    if (!nativeData->canSave()) saveNotice_ = kNotSavedTip;
    modRoleData->initSaveData();
    modShopData->initSaveData();
    modAdvData->initSaveData();
    modSkillData->initSaveData();
    modChaData->initSaveData();
    for (const TSign& day : TableData::TSignArr) signList.push_back(SignDayData::create(day.id));
}

// Rebuilds the pool from scratch, so it can run again after maxStage rises, as stageEnd does. The
// limit is inclusive: a piece with unLockStage 3 joins as soon as maxStage is 3.
void DataMgr::initEquipPool() {
    equipPoolList.clear();
    for (const TEquip& equip : TableData::TEquipArr)
        if (equip.unLockStage <= nativeData->maxStage) equipPoolList.push_back(equip.id);
}

// Turns whole elapsed intervals into power points and restarts the interval at the current time.
// If powerBackTime were 300, then 650 elapsed seconds would give 2 points and the other 50 would
// be lost.
void DataMgr::checkPowerBack() {
    if (!nativeData) return;
    NativeData& d = *nativeData;
    if (d.powerNum >= TConstant::maxPower) {
        powerTime = TConstant::powerBackTime;
        return;
    }
    // Whole seconds, the unit of the saved stamp. Before the first server time this is 0, so a
    // positive stamp gives a negative elapsed time and no points; the serverTime test below keeps
    // that 0 from overwriting the stamp.
    const std::int64_t now = serverTime / 1000;
    if (serverTime > 0 && d.powerBackTime > now) {
        // A stamp the server's time has not reached was taken on a device clock that ran ahead
        // (power spent offline before any server reply): the interval starts now, not when that
        // clock said. (The stamp's setter only ever moves it on.)
        d.powerBackTime = now;
        NativeData::isSave = true;
    }
    const std::int64_t elapsed = now - d.powerBackTime;
    powerTime = elapsed;
    if (elapsed < TConstant::powerBackTime) return;
    d.setPowerBackTime(now);
    // Regeneration stops at 90 anyway, so more points than that never need counting.
    const auto points = static_cast<int>(std::min<std::int64_t>(elapsed / TConstant::powerBackTime, TConstant::maxPower));
    // The count was capped in 64 bits before the cast, so a very old stamp cannot overflow the
    // int.
    d.changePlayerPower(points, false);
    // Sent last, so that listeners see both the new stamp and the new power.
    RuleHelpers::sendEvent(EEvent::powerBack);
}

// The lower bound is inclusive and the upper one exclusive. A time equal to the current one is
// still applied, so a repeated reply runs the date check again.
DataMgr::ServerTimeUpdate DataMgr::acceptServerTime(std::int64_t ms) {
    if (ms < kEarliestServerTime || ms >= kLatestServerTime) return ServerTimeUpdate::implausible;
    // An older reply arriving late would move the date back and run a second daily reset.
    if (ms < serverTime) return ServerTimeUpdate::stale;
    const bool first = serverTime == 0;
    // Set before any event goes out, so canSignToday already answers true when canSign is sent.
    // Whether this is the first reply had to be read before the 0 was overwritten.
    serverTime = ms;
    if (nativeData) {
        // The record works in seconds, this manager in milliseconds.
        nativeData->acceptServerTime(ms / 1000);
        const bool opened = nativeData->checkDateTime();
        // Until now the day was not offered (canSignToday); a sign-in that was already open
        // shows from here on.
        if (first && !opened && nativeData->isSign) RuleHelpers::sendEvent(EEvent::canSign);
    }
    return ServerTimeUpdate::applied;
}

bool DataMgr::canSignToday() const { return serverTime > 0 && nativeData && nativeData->isSign; }

// Not the opposite of canSignToday: with the sign-in open but no server time yet, or with no
// record loaded, both are false.
bool DataMgr::signedToday() const { return nativeData && !nativeData->isSign; }

std::optional<std::string> DataMgr::takeSaveNotice() {
    if (saveNotice_.empty()) return std::nullopt;
    // Moves the text out and leaves the member empty, which is what makes a second call return
    // nothing.
    return std::exchange(saveNotice_, {});
}

RewardDataPtr DataMgr::signTheDay() {
    if (serverTime <= 0) {
        engine::Log::warning("sign-in: refused before the first server time");
        return nullptr;
    }
    // A zero-based index into signList. A day outside the list grants nothing and is not recorded
    // as signed.
    const int day = nativeData->signDay;
    if (day < 0 || day >= static_cast<int>(signList.size())) return nullptr;
    // createRewardList has already granted these items, so the list handed on is for display. It
    // uses the day read above, before the record marks the sign-in as taken.
    auto list = createRewardList(signList[static_cast<std::size_t>(day)]->itemList);
    nativeData->signTheDay();
    return RewardData::create(RuleHelpers::text(TextId::rewardTitle), std::move(list));
}

// Grants nothing itself: the three callers have changed and counted the resource first, so
// listeners of playerResChange read the new total.
RewardDataPtr DataMgr::resourceReward(int resId, int num) {
    RuleHelpers::sendEvent(EEvent::playerResChange);
    return RewardData::create(RuleHelpers::text(TextId::rewardTitle), {ItemData::createRes(resId, num)});
}

RewardDataPtr DataMgr::advAddPower() {
    nativeData->changePlayerPower(TConstant::adsPowerNum, true);
    nativeData->addDayAdsPowerCount();
    return resourceReward(static_cast<int>(EResType::power), TConstant::adsPowerNum);
}

RewardDataPtr DataMgr::advAddGold() {
    const TPlayerLevel* row = TableData::getTPlayerLevelData(nativeData->playerLevel);
    // A level without a table row pays 0 gold, and the video is counted all the same.
    const int gold = row ? row->addGold : 0;
    nativeData->changePlayerGold(gold);
    nativeData->addDayAdsGoldrCount();
    return resourceReward(static_cast<int>(EResType::gold), gold);
}

RewardDataPtr DataMgr::advAddCrystal() {
    nativeData->changePlayerCrystal(TConstant::adsCrystalNum);
    nativeData->addDayAdsCrystalCount();
    return resourceReward(static_cast<int>(EResType::crystal), TConstant::adsCrystalNum);
}

// Collects the expanded items first and grants them in one go at the end, so the returned list is
// exactly what was passed to getReward. Null entries are skipped.
std::vector<ItemDataPtr> DataMgr::createRewardList(const std::vector<ItemDataPtr>& itemList) {
    std::vector<ItemDataPtr> result;
    for (const auto& item : itemList) {
        if (!item) continue;
        switch (static_cast<EItemType>(item->type)) {
            case EItemType::res:
            case EItemType::equip:
            case EItemType::material:
                result.push_back(item);  // the same record, not a copy
                break;
            case EItemType::tool: {
                const TTool* tool = item->toolData;
                // A type 1 tool yields random equipment: typeInfo[1] is the part to match and
                // typeInfo[0] is handed to createEquip. With typeInfo {3, 2} and num 4, four
                // pieces of part 2 are drawn one by one, and the same id can come up twice.
                if (tool && tool->type == 1 && tool->typeInfo.size() >= 2) {
                    std::vector<int> candidates;
                    for (int id : equipPoolList)
                        if (const TEquip* e = TableData::getTEquipData(id); e && e->part == tool->typeInfo[1])
                            candidates.push_back(id);
                    if (candidates.empty()) {
                        engine::Log::warning("reward: no unlocked equipment for tool " + std::to_string(tool->id));
                        // Leaves only the switch: this tool yields nothing, but the items after it
                        // are still expanded.
                        break;
                    }
                    for (int n = 0; n < item->num; ++n)
                        result.push_back(ItemData::createEquip(RuleHelpers::pickUniform(candidates), tool->typeInfo[0]));
                } else if (tool && tool->type == 2) {
                    if (tool->typeInfo.empty()) {
                        engine::Log::warning("reward: tool " + std::to_string(tool->id) + " names no material");
                        break;
                    }
                    // One draw for the whole stack: num 5 gives five of the same material, unlike
                    // equipment, which is drawn piece by piece.
                    result.push_back(ItemData::createMaterial(RuleHelpers::pickUniform(tool->typeInfo), item->num));
                }
                break;
            }
            case EItemType::server:
                break;  // service items are granted only by gift codes
        }
    }
    getReward(result);
    return result;
}

void DataMgr::getReward(const std::vector<ItemDataPtr>& rewardList) {
    for (const auto& item : rewardList)
        if (item) modRoleData->getItem(*item);
}

void DataMgr::enterBattle(eGameType type) {
    NativeData& d = *nativeData;
    roleData->initHp();
    // The first offers read advCount before it counts this run.
    gameData = GameData::create(type);
    d.advCount = RuleHelpers::add(d.advCount, 1);
    // advCount is written directly and changes for every battle type, so the save is requested
    // before the switch; the endless branch changes nothing further.
    NativeData::isSave = true;
    switch (type) {
        case eGameType::stage:
            d.changePlayerPower(-TConstant::stageCostPower, true);
            // stageData is null when nowStage has no row; the log then carries an empty name.
            RuleHelpers::sendLog(LogStageBattleData::create(TLog::stageBattle, modAdvData->nowStage,
                                                            gameData->stageData ? gameData->stageData->name : "",
                                                            d.nowHero, TState::start));
            break;
        case eGameType::tower:
            d.changePlayerPower(-TConstant::towerCostPower, true);
            RuleHelpers::sendLog(LogTowerBattleData::create(TLog::towerBattle, d.nowHero, TState::start));
            break;
        case eGameType::endless:
            break;
    }
}

// gameData stays in place after the end, so a second call would pay the same run again.
RewardDataPtr DataMgr::battleEnd(bool isWin) {
    RewardDataPtr result;
    if (!gameData) {
        engine::Log::error("battle end: no battle run");
        result = RewardData::create("", {});
    } else if (gameData->type == eGameType::tower) {
        result = towerEnd(isWin);
    } else if (gameData->type == eGameType::stage) {
        result = stageEnd(isWin);
    } else {
        result = RewardData::create("", {});  // the endless run grants nothing
    }
    // Set in one place for all branches, so each of them must hand back a non-null record.
    result->bValue = isWin;
    return result;
}

RewardDataPtr DataMgr::towerEnd(bool isWin) {
    NativeData& d = *nativeData;
    // Copied before passTower can move the floor on, because the title names the floor just
    // fought.
    const int floor = d.towerFloor;
    if (!isWin) {
        RuleHelpers::sendLog(LogTowerBattleData::create(TLog::towerBattle, d.nowHero, TState::fail));
        return RewardData::create(TextFormat::format(RuleHelpers::text(TextId::fellAtFloor), floor), {});
    }
    RuleHelpers::sendLog(LogTowerBattleData::create(TLog::towerBattle, d.nowHero, TState::finish));
    const ChallengeDataPtr* tower = modChaData->chaDic.find(static_cast<int>(eChallengeType::tower));
    // Granted before passTower, while the entry still holds the reward of the floor just won.
    // Without a tower entry the win pays no items.
    auto list = tower && *tower ? createRewardList((*tower)->rewardList) : std::vector<ItemDataPtr>{};
    // Floor 301, reached by winning 300, stays the current floor.
    if (floor <= TConstant::challengeTowerMaxFloor) modChaData->passTower();
    return RewardData::create(TextFormat::format(RuleHelpers::text(TextId::passedFloor), floor), std::move(list));
}

RewardDataPtr DataMgr::stageEnd(bool isWin) {
    NativeData& d = *nativeData;
    const GameData& run = *gameData;
    // Fixed here because a first clear changes nowStage below, while the logs and the title must
    // name the chapter fought.
    const int played = modAdvData->nowStage;
    const int wave = run.waveData ? run.waveData->wave : 1;
    const std::string stageName = run.stageData ? run.stageData->name : "";
    // Only the furthest chapter keeps a wave record; replaying an earlier one leaves maxWave
    // alone.
    if (played == d.maxStage && wave > d.maxWave) d.setMaxWave(wave);

    std::string title;
    if (isWin) {
        RuleHelpers::sendLog(LogStageBattleData::create(TLog::stageBattle, played, stageName, d.nowHero, TState::finish));
        title = TextFormat::format(RuleHelpers::text(TextId::passedChapter), played);
        if (played == d.maxStage) {
            // The order matters: the pool must see the raised maxStage, and nowStage copies it
            // last. With maxStage 5, winning chapter 5 runs this block, while winning chapter 4
            // again skips it. The wave record starts over at 1 for the new chapter.
            d.addMaxStage();
            initEquipPool();
            d.setMaxWave(1);
            modAdvData->nowStage = d.maxStage;
        }
    } else {
        title = TextFormat::format(RuleHelpers::text(TextId::fellAtWave), wave);
        RuleHelpers::sendLog(LogStageBattleData::create(TLog::stageBattle, played, stageName, d.nowHero, TState::fail));
    }

    // The experience is the chapter played, even after a first clear moved the selection on.
    std::vector<ItemDataPtr> list;
    if (run.stageData)
        list = ModAdvData::stageRewardList(*run.stageData, run.battleGold, run.battleCrystal, run.dropEquipList,
                                           run.dropMaterialDic);
    // The plain grant is enough, since run drops are concrete items and no tools. tempDropList was
    // not passed on, so drops that pickAllDrop has not gathered pay nothing.
    getReward(list);
    return RewardData::create(std::move(title), std::move(list));
}
