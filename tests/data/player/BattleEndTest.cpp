/*
 * Checks what entering, ending and skipping a battle do to the player's record: power, experience,
 * gold, loot, chapter, best wave, tower floor and the logs sent. A typical test sets the record,
 * calls enterBattle, puts a wave and loot into dm.gameData by hand, then calls battleEnd and
 * compares both the returned RewardData and the fields behind rec(). The order matters, because
 * battleEnd settles the run that enterBattle set up. quickAdv needs no such run and is checked by
 * repeating its random draws from the same seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/tags/TState.h"
#include "data/player/GameData.h"
#include "data/player/ItemData.h"
#include "data/tables/TextFormat.h"
#include "support/PlayerDataFixture.h"

namespace {

// Item types first, then ids within kRes. The values overlap and are all plain ints, so numOf(r,
// kCrystal, kRes) compiles but looks for equipment with id 1.
constexpr int kRes = 1, kEquip = 2, kMaterial = 3;
constexpr int kGold = 1, kCrystal = 2, kExp = 4;

class BattleEndTest : public testsupport::PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        start();
        endFrame();
    }
    // The player stands at chapter top, fighting chapter played, at this tower floor.
    void progress(int top, int played, int floor = 1) {
        rec().maxStage = top;
        dm.modAdvData->nowStage = played;
        rec().towerFloor = floor;
        // Both calls must follow the writes above: the floor bonus comes from towerFloor and the
        // equipment pool from the top chapter, so calling them earlier would leave the old
        // progress in place.
        dm.modChaData->initSaveData();
        dm.initEquipPool();
    }
    static std::string text(int id) { return TableData::getTTextData(id)->text; }
    // Stops at the first match, so a second entry of the same kind goes unseen. The -1 keeps a
    // missing entry apart from one with a count of 0.
    static int numOf(const RewardData& r, int type, int id) {
        for (const auto& i : r.rewardList)
            if (i->type == type && i->id == id) return i->num;
        return -1;  // absent
    }
};

TEST_F(BattleEndTest, EntryRefillsTheHeroCountsTheBattleAndPaysItsPower) {
    struct Case {
        eGameType type;
        int powerAfter;
        std::size_t stageLogs, towerLogs;
    };
    int advCount = 0;
    // Each case starts from 90 power: a stage costs 5, a tower 2 and endless nothing. Endless
    // still counts as a battle, so advCount ends at 3.
    for (const Case& c : std::vector<Case>{{eGameType::stage, 85, 1, 0}, {eGameType::tower, 88, 0, 1},
                                           {eGameType::endless, 90, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        rec().powerNum = 90;
        dm.roleData->nowHp = 1.0f;
        const std::size_t stageBefore = sentLogs<LogStageBattleData>().size();
        const std::size_t towerBefore = sentLogs<LogTowerBattleData>().size();
        dm.enterBattle(c.type);
        EXPECT_EQ(dm.gameData->type, c.type);
        EXPECT_EQ(rec().advCount, ++advCount);
        EXPECT_EQ(rec().powerNum, c.powerAfter);
        EXPECT_FLOAT_EQ(dm.roleData->nowHp, dm.roleData->getFinalAttr(EAttrType::hp));
        EXPECT_EQ(sentLogs<LogStageBattleData>().size() - stageBefore, c.stageLogs);
        EXPECT_EQ(sentLogs<LogTowerBattleData>().size() - towerBefore, c.towerLogs);
    }
    // The tower and endless cases sent no stage log, so back() is still the one from the first
    // case.
    const auto stageLog = sentLogs<LogStageBattleData>().back();
    EXPECT_EQ(stageLog->stageId, 1);
    EXPECT_EQ(stageLog->stageName, "林中空地");
    EXPECT_EQ(stageLog->stageState, TState::start);
    EXPECT_EQ(sentLogs<LogTowerBattleData>().back()->towerState, TState::start);

    // The cost is taken even below it (the callers check), without clamping.
    rec().powerNum = 3;
    dm.enterBattle(eGameType::stage);
    EXPECT_EQ(rec().powerNum, -2);
}

TEST_F(BattleEndTest, FirstClearPaysThePlayedChapterAndOpensTheNext) {
    progress(3, 3);
    rec().maxWave = 5;
    dm.enterBattle(eGameType::stage);
    GameData& run = *dm.gameData;
    run.waveData = WaveData::create(6);
    run.battleGold = 12.9f;
    auto piece = ItemData::createEquip(11102, 2);
    auto stones = ItemData::createMaterial(102, 7);
    run.dropEquipList = {piece};
    run.dropMaterialDic.set(102, stones);
    const int goldBefore = rec().goldNum;
    const std::size_t bagBefore = dm.modRoleData->equipBagList.size();
    const std::size_t poolBefore = dm.equipPoolList.size();

    const auto result = dm.battleEnd(true);
    EXPECT_TRUE(result->bValue);
    EXPECT_EQ(result->title, TextFormat::format(text(16), 3));
    // Experience of chapter 3 (not of the newly selected 4), gold rounded down, no crystals.
    ASSERT_EQ(result->rewardList.size(), 4u);
    EXPECT_EQ(numOf(*result, kRes, kExp), 172);
    EXPECT_EQ(numOf(*result, kRes, kGold), 12);
    // No crystals were put into the run, and that leaves no entry at all rather than one of 0.
    EXPECT_EQ(numOf(*result, kRes, kCrystal), -1);
    // Experience and gold fill the first two places. The loot follows as the very same objects
    // (pointers are compared), equipment before materials.
    EXPECT_EQ(result->rewardList[2], piece);
    EXPECT_EQ(result->rewardList[3], stones);
    EXPECT_EQ(rec().goldNum, goldBefore + 12);
    EXPECT_EQ(dm.modRoleData->equipBagList.size(), bagBefore + 1);
    EXPECT_EQ(dm.modRoleData->getBagMaterialNum(102), 7);

    EXPECT_EQ(rec().maxStage, 4);
    EXPECT_EQ(dm.modAdvData->nowStage, 4);
    // The best wave belongs to the top chapter, so opening chapter 4 puts it back from 5 to 1.
    EXPECT_EQ(rec().maxWave, 1);
    EXPECT_GT(dm.equipPoolList.size(), poolBefore);
    EXPECT_EQ(sentLogs<LogStageBattleData>().back()->stageState, TState::finish);
}

TEST_F(BattleEndTest, LostOrReplayedChaptersPayButOpenNothing) {
    // Chapter 8 at tower floor 6: ceil(1.1 x 410) in single precision is 451 (double says 452).
    progress(8, 8, 6);
    rec().maxWave = 2;
    dm.enterBattle(eGameType::stage);
    dm.gameData->waveData = WaveData::create(4);
    dm.gameData->battleCrystal = 3.7f;
    auto lost = dm.battleEnd(false);
    EXPECT_FALSE(lost->bValue);
    EXPECT_EQ(lost->title, TextFormat::format(text(15), 4));
    // A loss still pays experience. 1.1f lies slightly above 1.1, so the exact product is about
    // 451.00001; the nearest float is 451 and ceil leaves it there, while a double keeps the
    // excess and goes up to 452.
    EXPECT_EQ(numOf(*lost, kRes, kExp), 451);
    EXPECT_EQ(numOf(*lost, kRes, kCrystal), 3);
    EXPECT_EQ(numOf(*lost, kRes, kGold), -1);
    EXPECT_EQ(rec().maxWave, 4);  // the best wave of the top chapter, even in a loss
    EXPECT_EQ(rec().maxStage, 8);
    EXPECT_EQ(sentLogs<LogStageBattleData>().back()->stageState, TState::fail);

    // A replayed chapter changes neither the best wave nor the top chapter. At floor 2 its
    // experience is 1.05 x 258 rounded up.
    progress(8, 5, 2);
    // progress does not touch maxWave, so the 4 from the lost run is still there, and wave 9 would
    // beat it if replays counted.
    dm.enterBattle(eGameType::stage);
    dm.gameData->waveData = WaveData::create(9);
    auto replay = dm.battleEnd(true);
    EXPECT_EQ(numOf(*replay, kRes, kExp), 271);
    EXPECT_EQ(rec().maxWave, 4);
    EXPECT_EQ(rec().maxStage, 8);
    EXPECT_EQ(dm.modAdvData->nowStage, 5);
}

TEST_F(BattleEndTest, TowerWinsPayTheFloorAndClimbUntilFloor301) {
    progress(1, 1, 300);
    dm.enterBattle(eGameType::tower);
    const auto lost = dm.battleEnd(false);
    EXPECT_EQ(lost->title, TextFormat::format(text(60), 300));
    EXPECT_TRUE(lost->rewardList.empty());
    EXPECT_EQ(rec().towerFloor, 300);
    EXPECT_EQ(sentLogs<LogTowerBattleData>().back()->towerState, TState::fail);

    // The win on 300 climbs to 301. A win on 301 pays that floor again but climbs no further,
    // which is why 301 comes twice and each round expects the same floor afterwards.
    for (int floor : {300, 301, 301}) {
        SCOPED_TRACE(floor);
        // The reward belongs to the floor played and not to the one climbed to: after the win on
        // 300 the record says 301, yet the payment is that of 300.
        const auto reward = ItemData::splitStringToItemList(TableData::getTTowerData(floor)->rewardArr);
        const int goldBefore = rec().goldNum;
        dm.enterBattle(eGameType::tower);
        const auto won = dm.battleEnd(true);
        EXPECT_EQ(won->title, TextFormat::format(text(59), floor));
        ASSERT_EQ(won->rewardList.size(), reward.size());
        EXPECT_EQ(numOf(*won, kRes, kGold), reward[0]->num);
        EXPECT_EQ(rec().goldNum, goldBefore + reward[0]->num);
        EXPECT_EQ(rec().towerFloor, 301);
        EXPECT_EQ(dm.modChaData->towerData()->id, 301);
        EXPECT_EQ(sentLogs<LogTowerBattleData>().back()->towerState, TState::finish);
    }
}

TEST_F(BattleEndTest, EndlessRunsGrantNothing) {
    progress(6, 6);
    const int goldBefore = rec().goldNum;
    const std::size_t logsBefore = logMgr.sent().size();
    dm.enterBattle(eGameType::endless);
    dm.gameData->battleGold = 500.0f;
    // Played and top chapter are equal and wave 12 beats the best wave of 1, so it is the battle
    // type alone that keeps maxWave unchanged.
    dm.gameData->waveData = WaveData::create(12);
    const auto result = dm.battleEnd(true);
    EXPECT_TRUE(result->title.empty());
    EXPECT_TRUE(result->rewardList.empty());
    EXPECT_TRUE(result->bValue);
    EXPECT_EQ(rec().goldNum, goldBefore);
    EXPECT_EQ(rec().maxWave, 1);
    EXPECT_EQ(logMgr.sent().size(), logsBefore);
    EXPECT_EQ(rec().advCount, 1);
}

TEST_F(BattleEndTest, QuickAdventureSimulatesTheChaptersWavesWithoutProgress) {
    progress(3, 2);
    rec().powerNum = 5;
    rec().maxWave = 3;
    const int goldBefore = rec().goldNum;
    engine::Random::seedShared(77);
    const auto result = dm.modAdvData->quickAdv();

    // The same waves a battle would compose come first from the generator.
    const TStage& stage = *TableData::getTStageData(2);
    // The comparison holds only while quickAdv draws for its waves before anything else, wave by
    // wave and with these same arguments to composeMonsters. A single extra draw in front, say for
    // loot, would give other monsters and so other sums.
    engine::Random::seedShared(77);
    int goldSum = 0, crystalSum = 0;
    for (int w = 1; w <= stage.wave; ++w) {
        auto wave = WaveData::create(w);
        wave->composeMonsters(wave->tableData->monsterPower, stage.eliteArr, stage.monsterArr, true);
        for (int id : wave->monsterList) {
            const TMonster& m = *TableData::getTMonsterData(id);
            goldSum += m.gold;
            if (m.miniType[0] == 1) crystalSum += m.miniType[1];
        }
    }
    EXPECT_EQ(result->title, TextFormat::format(text(16), 2));
    EXPECT_EQ(result->rewardList[0]->id, kExp);
    EXPECT_EQ(result->rewardList[0]->num, stage.exp);  // floor 1: no bonus
    // The ratio is applied once to the whole sum and the fraction is cut: 101 gold at a ratio of
    // 1.5 would pay 151.
    EXPECT_EQ(numOf(*result, kRes, kGold), static_cast<int>(static_cast<float>(goldSum) * stage.goldRatio));
    EXPECT_EQ(numOf(*result, kRes, kCrystal), crystalSum > 0 ? crystalSum : -1);
    EXPECT_EQ(rec().goldNum, goldBefore + numOf(*result, kRes, kGold));
    std::set<int> materials;
    for (const auto& item : result->rewardList) {
        if (item->type == kEquip) {
            EXPECT_TRUE(item->quality == 1 || item->quality == 2);
        }
        if (item->type == kMaterial) {
            EXPECT_TRUE(materials.insert(item->id).second);  // merged by id
        }
    }

    EXPECT_EQ(rec().powerNum, 0);
    EXPECT_EQ(rec().dayQuickAdvCount, 1);
    EXPECT_EQ(rec().maxStage, 3);
    EXPECT_EQ(rec().maxWave, 3);
    EXPECT_EQ(rec().rewardStage, 1);
    EXPECT_EQ(dm.modAdvData->nowStage, 2);
    EXPECT_TRUE(sentLogs<LogStageBattleData>().empty());
}

TEST_F(BattleEndTest, ChallengeEntriesFollowTheTable) {
    const auto& entries = dm.modChaData->chaDic.entries();
    ASSERT_EQ(entries.size(), 3u);
    for (int id : {1, 2, 3}) EXPECT_EQ(entries[static_cast<std::size_t>(id - 1)].second->tChaData->id, id);
    const ChallengeData& tower = *entries[0].second;
    EXPECT_EQ(tower.tTowerData->id, 1);
    EXPECT_EQ(tower.rewardList.size(), ItemData::splitStringToItemList(tower.tTowerData->rewardArr).size());
    // The tower alone has a floor and rewards; code that walks the entries must expect a null
    // tTowerData in the other two.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(entries[i].second->tTowerData, nullptr);
        EXPECT_TRUE(entries[i].second->rewardList.empty());
    }
}

}  // namespace
