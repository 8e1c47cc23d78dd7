/*
 * Plays whole battles to check how waves, defeat, revive and leaving the scene follow one another.
 * A test starts a battle through the harness, waits for a wave phase, and then brings about the
 * turning point: a deadly bullet on the hero, a clock run down, or a field emptied. The revive
 * layer is replaced by one that only counts its openings, so the test gives the answer itself by
 * reviving the run's record and then the hero in the scene. Other tests cover waves that cannot
 * spawn, an empty skill offer, the search for targets and the clean-up on exit.
 */
#include <gtest/gtest.h>

#include "app/tags/TCamp.h"
#include "app/tags/TLayer.h"
#include "app/tags/TLog.h"
#include "app/tags/TUnit.h"
#include "app/ui/BaseLayer.h"
#include "app/ui/UIMgr.h"
#include "battle/bullet/BulletUnit.h"
#include "battle/emitter/EmitterUnit.h"
#include "engine/assets/ComponentRegistry.h"
#include "support/BattleHarness.h"

namespace {

// The revive offer as the battle sees it: the layer only counts its openings; the test answers.
struct ReviveOffer : BaseLayer {
    // Static because the layer is created by name through the registry, so the test never holds
    // the instance. The count therefore outlives a test and is reset in SetUp.
    static inline int opened = 0;
    void init(const BaseDataPtr&) override { ++opened; }
    std::string_view typeName() const override { return "ReviveOffer"; }
};

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReviveOffer::opened = 0;
        // The type and the template that names it must both be in place before a fall tries to
        // open the offer.
        engine::ComponentRegistry::global().add<ReviveOffer>("ReviveOffer");
        h.driver.catalogue().addTemplate(TLayer::RelifeLayer, {{"components", {{{"type", "ReviveOffer"}}}}});
    }

    // A monster's blow that no hero survives (the pulse lands 0.1 s later).
    void strikeHero() {
        h.addBullet(16, h.hero().centerPos(), h.hero().centerPos(), {1, 0}, TCamp::monster, 1e7f);
    }
    bool runSeconds(float seconds) {
        // This counts frames, not battle time: at a time scale of 0 the frames still run while the
        // battle clock stands still.
        h.driver.steps(static_cast<int>(seconds * 60.0f));
        return true;
    }
    bool untilPhase(GameScene::WavePhase phase, int frames = 1200) {
        // The monsters are weakened along the way so that a wave can be cleared within the frame
        // limit, by default 1200 frames or 20 s.
        return h.runUntil([&] { return h.scene().wavePhase() == phase; }, frames, [&] { h.weakenMonsters(); });
    }

    BattleHarness h;
};

TEST_F(GameSceneTest, TowerClockRunningOutIsALossWithoutReviveAndStandsStillWhileTimeDoes) {
    h.startBattle(eGameType::tower);
    // Shortened to two seconds. The 200 frames allowed below are about 3.3 s, enough for it to run
    // out.
    h.run().battleTime = 2;
    // Three seconds of frames pass with time stopped, more than the clock has left, so an
    // unchanged 2 proves that it follows the time scale.
    engine::Engine::instance().time().setTimeScale(0.0f);
    runSeconds(3.0f);
    EXPECT_EQ(h.run().battleTime, 2);
    EXPECT_FALSE(h.scene().isEnd);

    engine::Engine::instance().time().setTimeScale(1.0f);
    ASSERT_TRUE(h.runUntil([&] { return h.scene().isEnd; }, 200));
    EXPECT_EQ(h.run().battleTime, 0);
    ASSERT_NE(h.scene().rewardData, nullptr);  // settled at once: no revive is offered
    EXPECT_FALSE(h.scene().rewardData->bValue);
    EXPECT_EQ(h.scene().rewardData->iValue, 1);  // the time-over title
    // An offer comes one second after a fall, so waiting 1.5 s shows that none is on its way.
    runSeconds(1.5f);
    EXPECT_EQ(ReviveOffer::opened, 0);
}

TEST_F(GameSceneTest, FallingMidWaveOffersTheReviveAndTheFightGoesOnAfterIt) {
    h.startBattle(eGameType::stage, 1);  // the player's second battle, the first with a revive
    ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() == GameScene::WavePhase::fighting; }, 400));
    h.driver.steps(30);
    strikeHero();
    ASSERT_TRUE(h.runUntil([&] { return h.hero().isDie; }, 60));
    EXPECT_TRUE(h.scene().isEnd);
    // Half of the one-second delay, so the offer must not have opened yet.
    h.driver.steps(30);
    EXPECT_EQ(ReviveOffer::opened, 0);  // one second later
    ASSERT_TRUE(h.runUntil([&] { return ReviveOffer::opened == 1; }, 60));
    EXPECT_EQ(h.scene().rewardData, nullptr);  // nothing granted while the offer stands

    const std::size_t monsters = h.scene().monsterList.size();
    ASSERT_GT(monsters, 0u);
    // The order matters to the story being played: the run's record uses up its revive, then the
    // scene puts the hero back on its feet, as accepting the offer would.
    h.run().battleRelife();
    h.scene().heroRelife();
    EXPECT_FALSE(h.scene().isEnd);
    EXPECT_FALSE(h.hero().isDie);
    EXPECT_TRUE(h.hero().isShield);
    EXPECT_EQ(h.hero().data->nowHp, h.hero().attr(EAttrType::hp));
    EXPECT_EQ(h.run().waveData->wave, 1);
    EXPECT_EQ(h.scene().wavePhase(), GameScene::WavePhase::fighting);
    // The revive resumes the same wave with the same monsters; it neither restarts the wave nor
    // clears the field.
    EXPECT_EQ(h.scene().monsterList.size(), monsters);

    // The revive was the run's one: the next fall ends the battle.
    runSeconds(3.5f);
    EXPECT_FALSE(h.hero().isShield);
    strikeHero();
    ASSERT_TRUE(h.runUntil([&] { return h.scene().rewardData != nullptr; }, 60));
    EXPECT_FALSE(h.scene().rewardData->bValue);
    EXPECT_EQ(ReviveOffer::opened, 1);
}

TEST_F(GameSceneTest, ReviveBetweenWavesOpensTheWaitingChoiceAndNeverClearsAWaveTwice) {
    h.startBattle(eGameType::stage);
    ASSERT_TRUE(untilPhase(GameScene::WavePhase::cleared));
    ASSERT_EQ(h.run().waveData->wave, 2);  // the record moved on to the next wave
    // The hero falls in the pause after a cleared wave, when the next choice is already due but
    // not yet open.
    strikeHero();
    ASSERT_TRUE(h.runUntil([&] { return ReviveOffer::opened == 1; }, 120));
    runSeconds(1.0f);  // the 1.2 s to the next choice passed while the hero was down
    // The time for the choice has passed, yet the phase must hold while the hero is down.
    EXPECT_EQ(h.scene().wavePhase(), GameScene::WavePhase::cleared);

    h.run().battleRelife();
    h.scene().heroRelife();
    Game::uiMgr->closeLayer(TLayer::RelifeLayer);
    EXPECT_EQ(h.run().waveData->wave, 2);
    EXPECT_EQ(h.scene().wavePhase(), GameScene::WavePhase::choosing);  // the waiting choice opens
    h.takeSkillChoice();
    EXPECT_EQ(h.scene().wavePhase(), GameScene::WavePhase::intro);
    ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() == GameScene::WavePhase::fighting; }, 200));
    // Still 2: neither the revive nor the start of the fight may advance the record again.
    EXPECT_EQ(h.run().waveData->wave, 2);
}

TEST_F(GameSceneTest, AWaveEmptiedWhileTheHeroIsDownIsClearedByTheRevive) {
    h.startBattle(eGameType::stage);
    ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() == GameScene::WavePhase::fighting; }, 400));
    strikeHero();
    ASSERT_TRUE(h.runUntil([&] { return h.hero().isDie; }, 60));
    // The last of the wave leaves as a fleeing chest does: no wave step while the battle is held.
    for (auto& m : std::vector(h.scene().monsterList)) h.scene().removeMonster(m.get());
    // With the hero down, an empty field does not finish the wave, so the record stays on 1.
    EXPECT_EQ(h.scene().wavePhase(), GameScene::WavePhase::fighting);
    EXPECT_EQ(h.run().waveData->wave, 1);

    h.run().battleRelife();
    // The revive itself has to notice the empty field. No monster is left whose death could clear
    // the wave later.
    h.scene().heroRelife();
    EXPECT_EQ(h.run().waveData->wave, 2);
    EXPECT_NE(h.scene().wavePhase(), GameScene::WavePhase::fighting);
}

// A wave nobody of which can come (a template the assets lack) ends instead of holding the
// battle for good: its cleared tip plays and the next wave's choice opens.
class UnspawnableWaveTest : public GameSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnspawnableWaveTest, IsClearedAndTheNextWavesChoiceOpens) {
    // Entering without passing the opening choices leaves a gap in which the assets or the wave
    // record can be spoiled before the first monster is due.
    h.enterBattle(eGameType::stage);
    // True removes the template of the marker that announces a monster. False moves the wave's
    // monster ids up by 990000, to ids that have no template.
    const bool noMarker = GetParam();
    if (noMarker) Game::resMgr->prefabDic.erase(TUnit::RefreshUnit);
    else for (int& id : h.run().waveData->monsterList) id += 990000;
    h.passOpeningChoices();
    ASSERT_TRUE(untilPhase(GameScene::WavePhase::cleared, 300));
    EXPECT_TRUE(h.scene().monsterList.empty());
    EXPECT_EQ(h.run().waveData->wave, 2);
    EXPECT_TRUE(h.runUntil([&] { return h.layerOpen(TLayer::ChooseLayer); }, 300));
    EXPECT_FALSE(h.scene().isEnd);
}

// Gives the two runs readable names: false becomes MonsterTemplate and true becomes
// MarkerTemplate.
INSTANTIATE_TEST_SUITE_P(Missing, UnspawnableWaveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "MarkerTemplate" : "MonsterTemplate"; });

TEST_F(GameSceneTest, TheFirstBattleOffersNoReviveAndGoesToTheResult) {
    h.startFirstBattle();
    ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() == GameScene::WavePhase::fighting; }, 400));
    h.driver.steps(30);
    strikeHero();
    ASSERT_TRUE(h.runUntil([&] { return h.scene().rewardData != nullptr; }, 60));
    EXPECT_FALSE(h.scene().rewardData->bValue);
    EXPECT_EQ(h.sentLogs(TLog::stageBattle), 2);
    // The result layer follows the settled reward after a delay, so it is waited for separately.
    ASSERT_TRUE(h.runUntil([&] { return h.layerOpen(TLayer::EndLayer); }, 70));
    EXPECT_EQ(ReviveOffer::opened, 0);
}

TEST_F(GameSceneTest, AnEmptyOfferStartsTheWaveWithoutAChoice) {
    h.startQuietBattle();
    // Both the pool that offers are drawn from and the offer already drawn are emptied, so there
    // is nothing left to choose.
    h.run().skillPoolDic.clear();
    h.run().chooseSkillList.clear();
    const auto taken = h.run().hasSkillList.size();
    h.scene().chooseSkill();
    EXPECT_EQ(h.scene().wavePhase(), GameScene::WavePhase::intro);
    EXPECT_EQ(h.run().hasSkillList.size(), taken);
}

TEST_F(GameSceneTest, TargetSearchTakesTheNearestMonsterStrictlyInRangeAndTheFirstOnATie) {
    h.startQuietBattle();
    const engine::Vec3 hero = h.hero().centerPos();
    // The three monsters stand 3, 2 and 2 away, and the farthest is added first, so list order
    // alone cannot give the right answer.
    MonsterUnit& far = h.addMonster(1, {hero.x + 3.0f, hero.y});
    MonsterUnit& tieFirst = h.addMonster(1, {hero.x - 2.0f, hero.y});
    h.addMonster(1, {hero.x + 2.0f, hero.y});
    GameScene& s = h.scene();
    // Measured between centres, as the search does, so the range passed below equals the distance
    // exactly.
    const float d = (tieFirst.centerPos() - hero).length();
    EXPECT_EQ(s.getTarget(TCamp::hero, 10.0f), &tieFirst);
    EXPECT_EQ(s.getTarget(TCamp::hero, d), nullptr);  // exactly at the range is out of it
    tieFirst.isDie = true;
    // With the first of the tie dead, the other monster at distance 2 is next, ahead of the one at
    // 3.
    EXPECT_NE(s.getTarget(TCamp::hero, 10.0f), &tieFirst);
    EXPECT_NE(s.getTarget(TCamp::hero, 10.0f), &far);
    // A range of 0 still finds the hero, so the range does not limit a monster's search. Only the
    // hero's death does.
    EXPECT_EQ(s.getTarget(TCamp::monster, 0.0f), &h.hero());
    EXPECT_EQ(s.getTarget(TCamp::trap, 10.0f), nullptr);
    h.hero().isDie = true;
    EXPECT_EQ(s.getTarget(TCamp::monster, 0.0f), nullptr);
}

TEST_F(GameSceneTest, ExitEmptiesTheFieldTakesNothingNewAndDropsQueuedBattleLayers) {
    h.startQuietBattle();
    const engine::Vec3 at{3, 3, 0};
    h.addBullet(77, at, at, {1, 0}, TCamp::monster);            // spawns its web on every removal
    h.addEmitter(1080, h.hero().centerPos(), at, {1, 0}, TCamp::hero, 10, &h.hero());  // a ring
    h.driver.steps(2);
    ASSERT_FALSE(h.scene().bulletList.empty());
    // A layer still waiting in the queue belongs to the battle and must not open over the main
    // scene.
    Game::uiMgr->popList.push_back(PopLayerData::create(TLayer::PauseLayer, 1, nullptr));
    // Taken just before leaving, so only errors and exceptions logged by the exit can make a
    // difference.
    const std::size_t errors = engine::Log::count(engine::LogKind::Error) + engine::Log::count(engine::LogKind::Exception);

    Game::sceneMgr->changeScene(TScene::MainScene);
    ASSERT_TRUE(h.runUntil([&] { return h.shell.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 200));
    EXPECT_EQ(GameScene::current(), nullptr);
    EXPECT_TRUE(Game::uiMgr->popList.empty());
    EXPECT_EQ(engine::Log::count(engine::LogKind::Error) + engine::Log::count(engine::LogKind::Exception), errors);
    int left = 0;
    // Pooled units stay under the root after a battle, so being there is fine. Only those still
    // active count as left behind.
    for (engine::Object* o : Game::root->object().children())
        if (o->activeSelf() && (o->getComponent<BulletUnit>() || o->getComponent<EmitterUnit>() || o->getComponent<BattleUnit>())) ++left;
    EXPECT_EQ(left, 0);
}

}  // namespace
