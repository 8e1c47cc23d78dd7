/*
 * Checks a battle run from its start to its drops: the chapter, map and factors it takes, how
 * waves are filled, how skills are offered and taken, and what kills leave behind. Runs come from
 * dm.enterBattle through run(), and the tests then call their methods directly, with no fight
 * around them. State builds up inside a run: chosen skills move from skillPoolDic to hasSkillList,
 * and drops gather in tempDropList until pickAllDrop adds them to the totals. Random results are
 * held to rules that fit each draw, or to wide bounds over many draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/player/BattleData.h"
#include "data/player/GameData.h"
#include "data/tables/TConstant.h"
#include "support/PlayerDataFixture.h"

namespace {

class GameDataTest : public testsupport::PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        start();
        endFrame();
    }
    // Uses the real entry, so the chapter, floor and hero level must be in the record before the
    // call, and each run also counts in advCount and takes its power.
    GameDataPtr run(eGameType type) {
        dm.enterBattle(type);
        return dm.gameData;
    }
    static int power(int monsterId) { return TableData::getTMonsterData(monsterId)->power; }
    static std::set<int> ids(const std::vector<SkillDataPtr>& cards) {
        std::set<int> out;
        for (const auto& c : cards) out.insert(c->saveData->id);
        return out;
    }
    static std::multiset<int> qualities(const std::vector<SkillDataPtr>& cards) {
        std::multiset<int> out;
        for (const auto& c : cards) out.insert(c->quality);
        return out;
    }
    // Counts entries and ignores their num, because coins and crystals drop as one item each.
    static int countOf(const std::vector<ItemDataPtr>& items, int type, int id) {
        int n = 0;
        for (const auto& i : items) n += i->type == type && i->id == id;
        return n;
    }
};

TEST_F(GameDataTest, StageRunTakesTheSelectedChapterWithItsMapMonstersAndFirstOffer) {
    auto gd = run(eGameType::stage);
    EXPECT_EQ(gd->stageData->id, 1);
    EXPECT_EQ(gd->totalWave, 6);
    // Traps take the chapter's factor alone. attackUp and hpUp below are multiplied by the wave's
    // factor too, which for hp gives 0.6 x 1.005 = 0.603.
    EXPECT_FLOAT_EQ(gd->trapAttackUp, 0.6f);
    EXPECT_EQ(gd->map, "map_1");
    EXPECT_TRUE(gd->trap.empty());
    EXPECT_EQ(gd->preloadList,
              (std::vector<std::string>{"map_1", "Monster_7", "Monster_5", "Monster_14", "Monster_15", "Monster_19"}));
    EXPECT_EQ(gd->waveData->wave, 1);
    EXPECT_FLOAT_EQ(gd->attackUp, 0.6f);
    EXPECT_FLOAT_EQ(gd->hpUp, 0.6f * 1.005f);
    EXPECT_EQ(gd->skillPoolDic.size(), rec().ownSkillDic.size());
    EXPECT_EQ(gd->chooseSkillList.size(), 3u);
    EXPECT_TRUE(gd->hasSkillList.empty());  // the hero's own skill waits for hero level 10

    // Chapter 2 has one trap group; a hero at level 10 brings its own skill first.
    rec().maxStage = 2;
    dm.modAdvData->nowStage = 2;
    HeroData& hero = **dm.modRoleData->heroDic.find(1);
    hero.level = 10;
    auto second = run(eGameType::stage);
    EXPECT_EQ(second->trap, "TrapGroup_2_0");
    EXPECT_EQ(second->preloadList[1], "TrapGroup_2_0");
    ASSERT_EQ(second->hasSkillList.size(), 1u);
    // The run holds the hero's own SkillData object, not a copy, and the skill leaves the pool so
    // that it can't be offered a second time.
    EXPECT_EQ(second->hasSkillList[0], hero.skillData);
    EXPECT_FALSE(second->skillPoolDic.contains(hero.skillData->saveData->id));
}

TEST_F(GameDataTest, WavesAreComposedToTheBudgetWithChestsOnlyInStageRuns) {
    rec().maxStage = 5;
    for (eGameType type : {eGameType::stage, eGameType::tower, eGameType::endless}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto gd = run(type);
        const std::set<int> elites(gd->eliteList.begin(), gd->eliteList.end());
        int chests = 0;
        for (int n = 0; n < 300; ++n) {
            gd->setWave(1 + n % 10);
            const int budget =
                type == eGameType::tower ? gd->towerData->monsterPower : gd->waveData->tableData->monsterPower;
            const auto& list = gd->waveData->monsterList;
            // Elites (or the big chest) first, until their sum passes a quarter of the budget ...
            std::size_t i = 0;
            // With a budget of 100 the quarter is 25. Elites of power 10 add up to 10, 20, 30 and
            // stop there, 30 being the first sum above 25; the sum without the last one, 20, shows
            // that none was added too many.
            int sum = 0;
            while (i < list.size() && (elites.contains(list[i]) || list[i] == WaveData::kBigChest)) sum += power(list[i++]);
            // Has to be an ASSERT: with i at 0 the list[i - 1] below would read outside the list.
            ASSERT_GT(i, 0u);
            EXPECT_GT(sum, budget / 4);
            EXPECT_LE(sum - power(list[i - 1]), budget / 4);
            // ... then normal monsters until theirs passes the whole budget.
            int normals = 0;
            // The sum starts from 0 again, as the elites' power is not taken off the budget: at
            // 100 a wave holds more than 25 in elites and more than 100 in normal monsters.
            for (std::size_t k = i; k < list.size(); ++k) normals += power(list[k]);
            ASSERT_LT(i, list.size());
            EXPECT_GT(normals, budget);
            EXPECT_LE(normals - power(list.back()), budget);
            chests += static_cast<int>(std::count(list.begin(), list.end(), WaveData::kBigChest) +
                                       std::count(list.begin(), list.end(), WaveData::kSmallChest));
        }
        if (type == eGameType::stage)
            EXPECT_GT(chests, 0);
        else
            EXPECT_EQ(chests, 0);
    }
}

TEST_F(GameDataTest, TowerAndEndlessRunsDrawTheirChapterAndFactors) {
    rec().maxStage = TConstant::maxStageCount;
    rec().towerFloor = 7;
    std::set<int> towerMaps, endlessMaps;
    // All of chapters 1 to 23 must turn up in the tower draws, so a much shorter loop would fail
    // by chance. Entry takes power without checking it, which lets the rounds go on without a
    // refill.
    for (int n = 0; n < 200; ++n) {
        auto tower = run(eGameType::tower);
        towerMaps.insert(tower->stageData->id);
        auto endless = run(eGameType::endless);
        endlessMaps.insert(endless->stageData->id);
    }
    EXPECT_EQ(towerMaps.size(), 23u);  // 1..23: the last chapter's map is left out
    EXPECT_FALSE(towerMaps.contains(24));
    EXPECT_TRUE(endlessMaps.contains(24));

    auto tower = run(eGameType::tower);
    const TTower& floor = *TableData::getTTowerData(7);
    EXPECT_EQ(tower->towerData, &floor);
    EXPECT_EQ(tower->totalWave, floor.wave);
    EXPECT_EQ(tower->battleTime, floor.time);
    EXPECT_FLOAT_EQ(tower->trapAttackUp, floor.attackRatio);
    EXPECT_FLOAT_EQ(tower->attackUp, floor.attackRatio * TableData::getTWaveData(1)->attackRatio);

    // Endless: the drawn chapter's factors, also for the traps; waves past the table follow the
    // wave rules, and the thirtieth is the last.
    auto endless = run(eGameType::endless);
    EXPECT_EQ(endless->totalWave, 30);
    EXPECT_FLOAT_EQ(endless->trapAttackUp, endless->stageData->attackRatio);
    endless->setWave(25);
    // The table has no row for wave 25, so the run has to supply a computed one; a null tableData
    // would break the budget and the factors.
    const TWave formula = TWave::fromFormula(25);
    EXPECT_EQ(TableData::getTWaveData(25), nullptr);
    ASSERT_NE(endless->waveData->tableData, nullptr);
    EXPECT_EQ(endless->waveData->tableData->monsterPower, formula.monsterPower);
    EXPECT_FLOAT_EQ(endless->hpUp, endless->stageData->hpRatio * formula.hpRatio);
    EXPECT_FALSE(endless->waveData->monsterList.empty());
    // waveFinish returns false and moves on while waves remain, so 29 becomes 30. On the last wave
    // it returns true and the number stays at 30.
    endless->setWave(29);
    EXPECT_FALSE(endless->waveFinish());
    EXPECT_EQ(endless->waveData->wave, 30);
    EXPECT_TRUE(endless->waveFinish());
    EXPECT_EQ(endless->waveData->wave, 30);
}

TEST_F(GameDataTest, OffersHoldThreeDistinctSkillsWithTheQualityRules) {
    auto gd = run(eGameType::stage);
    std::set<int> pool;
    for (const auto& [id, skill] : gd->skillPoolDic) pool.insert(id);
    std::set<int> loneFiveSlots;
    bool sawQualityOne = false;
    for (int n = 0; n < 300; ++n) {
        // advCount is 1 during the first run: no quality 1 yet. From the third run on it may come.
        rec().advCount = n < 100 ? 1 : 5;
        const bool isSuper = n % 2 == 1;
        gd->randomSkill(isSuper);
        const auto& offer = gd->chooseSkillList;
        ASSERT_EQ(offer.size(), 3u);
        const auto cardIds = ids(offer);
        EXPECT_EQ(cardIds.size(), 3u);
        for (int id : cardIds) EXPECT_TRUE(pool.contains(id));
        const auto q = qualities(offer);
        EXPECT_EQ(q.count(7), 0u);
        if (n < 100 || isSuper) {
            EXPECT_EQ(q.count(1), 0u);
        }
        sawQualityOne = sawQualityOne || q.count(1) > 0;
        if (isSuper) {
            // More than one 5 can come up by luck, and then the forced card can't be told from the
            // others. That is why only offers with a single 5 are used to see where it lands.
            EXPECT_GE(q.count(5), 1u);
            if (q.count(5) == 1)
                for (std::size_t slot = 0; slot < offer.size(); ++slot)
                    if (offer[slot]->quality == 5) loneFiveSlots.insert(static_cast<int>(slot));
        }
    }
    EXPECT_TRUE(sawQualityOne);
    EXPECT_EQ(loneFiveSlots, (std::set<int>{0, 1, 2}));  // the forced card lands in any slot
    EXPECT_EQ(gd->skillPoolDic.size(), pool.size());    // offering takes nothing from the pool
}

TEST_F(GameDataTest, ALikedSkillIsTwiceAsLikelyInEachSlot) {
    auto gd = run(eGameType::stage);
    const int liked = gd->skillPoolDic.begin()->first;
    const int plain = std::next(gd->skillPoolDic.begin())->first;
    // Set when the run has already begun, so the weight must be read at each offer and not once
    // when the pool is built.
    gd->skillPoolDic.begin()->second->saveData->isLike = true;
    std::map<int, int> firstSlot;
    for (int n = 0; n < 3000; ++n) {
        gd->randomSkill(false);
        // Slot 0 alone is counted. Later slots draw from what is left, where the liked skill is
        // more often gone already, and that would pull the ratio below 2.
        ++firstSlot[gd->chooseSkillList[0]->saveData->id];
    }
    // The expected value is 2 and the bounds leave room for chance. Should the plain skill never
    // come up, the division gives infinity and the upper bound fails.
    const double ratio = static_cast<double>(firstSlot[liked]) / firstSlot[plain];
    EXPECT_GT(ratio, 1.5);
    EXPECT_LT(ratio, 2.7);
}

TEST_F(GameDataTest, TakingSkillsEmptiesThePoolAndAnEmptyPoolOffersNothing) {
    auto gd = run(eGameType::stage);
    // Held by a pointer of its own, because chooseSkill replaces chooseSkillList with a new offer.
    const SkillDataPtr card = gd->chooseSkillList[1];
    const int taken = card->saveData->id;
    gd->chooseSkill(card);
    EXPECT_EQ(gd->hasSkillList.back(), card);
    EXPECT_FALSE(gd->skillPoolDic.contains(taken));
    EXPECT_FALSE(ids(gd->chooseSkillList).contains(taken));
    auto logs = sentLogs<LogChooseSkillData>();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->chooseSkillId, taken);
    EXPECT_EQ(logs[0]->chooseSkillQuality, card->quality);

    // Take everything until two skills remain: the offer holds both, a super one forces one 5.
    while (gd->skillPoolDic.size() > 2) gd->chooseSkill(gd->chooseSkillList[0]);
    EXPECT_EQ(gd->chooseSkillList.size(), 2u);
    EXPECT_EQ(ids(gd->chooseSkillList).size(), 2u);
    gd->randomSkill(true);
    EXPECT_GE(qualities(gd->chooseSkillList).count(5), 1u);
    EXPECT_TRUE(gd->hasSkillOffer());

    // The choices above sent logs of their own, so only the difference can show that getAllSkill
    // sends none.
    const std::size_t before = sentLogs<LogChooseSkillData>().size();
    gd->getAllSkill();  // no telemetry for a take-all
    EXPECT_EQ(sentLogs<LogChooseSkillData>().size(), before);
    EXPECT_TRUE(gd->skillPoolDic.empty());
    EXPECT_TRUE(gd->chooseSkillList.empty());
    EXPECT_FALSE(gd->hasSkillOffer());
    // An empty pool wins over the forced 5: even a super offer makes up no card.
    gd->randomSkill(true);
    EXPECT_FALSE(gd->hasSkillOffer());
    EXPECT_EQ(gd->hasSkillList.size(), rec().ownSkillDic.size());
}

TEST_F(GameDataTest, KillsDropCoinsChestCrystalsAndByChanceEquipmentAndStones) {
    auto gd = run(eGameType::stage);
    // A wave whose every kill drops equipment and stones, in a chapter of good equipment only.
    TWave generous = *gd->waveData->tableData;
    generous.equipDropRatio = 1.0f;
    generous.stoneDropRatio = 1.0f;
    TStage goodChapter = *gd->stageData;
    goodChapter.goodEquipRate = 1.0f;
    // The run now points at local copies, which keeps the shared table rows unchanged for other
    // tests. The copies must live as long as the run reads them, and later writes to generous
    // reach it at once.
    gd->waveData->tableData = &generous;
    gd->stageData = &goodChapter;

    auto chest = BattleData::createMonster(WaveData::kBigChest);
    const auto drops = gd->dropItem(*chest);
    EXPECT_EQ(countOf(drops, 1, 1), 60);  // one coin per gold
    EXPECT_EQ(countOf(drops, 1, 2), 50);
    // 60 coins and 50 crystals make 110 items, which puts the equipment at index 110 and the
    // stones at 111. Stones are one item with a count, unlike coins.
    ASSERT_EQ(drops.size(), 60u + 50u + 2u);
    const ItemData& equip = *drops[110];
    EXPECT_EQ(equip.type, 2);
    EXPECT_EQ(equip.quality, 2);
    EXPECT_NE(std::find(dm.equipPoolList.begin(), dm.equipPoolList.end(), equip.id), dm.equipPoolList.end());
    const ItemData& stones = *drops[111];
    EXPECT_EQ(stones.type, 3);
    EXPECT_GE(stones.id, 101);
    EXPECT_LE(stones.id, 106);
    EXPECT_GE(stones.num, 2);  // ceil of a float in 2..4 (chapter 1 drops up to 4)
    EXPECT_LE(stones.num, 4);
    EXPECT_EQ(gd->tempDropList, drops);

    generous.equipDropRatio = 0.0f;
    generous.stoneDropRatio = 0.0f;
    EXPECT_EQ(gd->dropItem(*BattleData::createMonster(5)).size(), 3u);

    // The tower drops no items at all.
    auto tower = run(eGameType::tower);
    EXPECT_TRUE(tower->dropItem(*chest).empty());
    EXPECT_TRUE(tower->tempDropList.empty());
}

TEST_F(GameDataTest, HeartsDropInEveryRunAndBallsOnlyFromElites) {
    // A tower run, where dropItem gives nothing, so hearts and balls must come by a path of their
    // own.
    auto gd = run(eGameType::tower);
    auto normal = BattleData::createMonster(5);
    auto elite = BattleData::createMonster(7);
    std::map<int, int> hearts;
    int normalBalls = 0, eliteBalls = 0;
    std::set<int> ballIds;
    for (int n = 0; n < 2000; ++n) {
        for (const auto& h : gd->dropHeart(*normal)) ++hearts[h->id];
        normalBalls += static_cast<int>(gd->dropBall(*normal).size());
        for (const auto& b : gd->dropBall(*elite)) ++eliteBalls, ballIds.insert(b->tBallData->id);
    }
    // Normal monsters: heart 1 at 5 %, heart 2 at 1 %, one heart per success.
    EXPECT_GT(hearts[1], 60);
    // 5 % of 2000 kills is 100 hearts with a standard deviation near 10, so the bounds lie about
    // four deviations away and rarely fail by chance. For heart 2 the mean is 20.
    EXPECT_LT(hearts[1], 140);
    EXPECT_GT(hearts[2], 5);
    EXPECT_LT(hearts[2], 45);
    EXPECT_EQ(hearts.count(3), 0u);
    EXPECT_EQ(normalBalls, 0);
    EXPECT_GT(eliteBalls, 850);
    EXPECT_LT(eliteBalls, 1150);
    EXPECT_EQ(ballIds, (std::set<int>{1, 2, 3}));
}

TEST_F(GameDataTest, ClearedWaveMovesItsDropsIntoTheTotals) {
    rec().towerFloor = 6;  // adventure gold +10 %
    // Makes the bonus of the new floor count; without it the coins below would be added up at the
    // old floor's rate.
    dm.modChaData->initSaveData();
    auto gd = run(eGameType::stage);
    auto stonesA = ItemData::createMaterial(101, 3);
    auto stonesB = ItemData::createMaterial(101, 4);
    auto piece = ItemData::createEquip(11102, 1);
    gd->tempDropList = {ItemData::createRes(1, 1), ItemData::createRes(1, 1), ItemData::createRes(1, 1),
                       ItemData::createRes(2, 1), stonesA,  piece, stonesB, ItemData::createRes(4, 9)};
    gd->pickAllDrop();
    // 3 x 1.801 x 1.1 is about 5.94. The total keeps its fraction here, and battleEnd cuts it once
    // when it pays. Crystals are added without a factor.
    EXPECT_FLOAT_EQ(gd->battleGold, 3.0f * 1.801f * 1.1f);
    EXPECT_FLOAT_EQ(gd->battleCrystal, 1.0f);
    EXPECT_EQ(gd->dropEquipList, std::vector<ItemDataPtr>{piece});
    ASSERT_EQ(gd->dropMaterialDic.size(), 1u);
    // The first stack is kept and grows in place, 3 + 4 = 7, so anyone holding stonesA sees its
    // num change; stonesB is not stored.
    EXPECT_EQ(*gd->dropMaterialDic.find(101), stonesA);
    EXPECT_EQ(stonesA->num, 7);
    EXPECT_TRUE(gd->tempDropList.empty());
}

}  // namespace
