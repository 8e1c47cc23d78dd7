/*
 * Takes stage, tower and endless runs from their first skill choice to the result, comparing what
 * the HUD and the layers show with the run's own data and the saved record. The fixture holds the
 * shared steps: openedLayer waits for a layer and ends its opening animation, takeCard builds on
 * it, and strikeHero, untilFighting and backToMain carry a run onwards. The weaken flag ties them
 * together, as openedLayer reads it while it waits. Order matters: a wave comes only after its
 * choice is taken, and a lost run's result only after a standing revive offer is answered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include "app/tags/TAds.h"
#include "app/tags/TAudio.h"
#include "app/tags/TCamp.h"
#include "app/tags/TLog.h"
#include "app/tags/TState.h"
#include "app/tags/TUnit.h"
#include "battle/hud/BattleInfoMod.h"
#include "battle/hud/JoyMod.h"
#include "battle/layer/ChooseLayer.h"
#include "battle/layer/ChooseSkillUnit.h"
#include "battle/layer/EndLayer.h"
#include "data/tables/combat/EAttrType.h"
#include "data/tables/progress/EItemType.h"
#include "data/tables/progress/EResType.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "support/BattleHarness.h"

// Whole battles played as a player plays them: the joystick by pointer, the choices, pause,
// revive and result by taps on the real layers. Monsters are brought down to 1 hp each frame
// (and the hero made invincible with the developer switch) where a test only needs the waves
// to pass.
namespace {

const std::string kUi = BattleHarness::kUi;
const std::string kHud = "Root/GameScene/HUD/";
const std::string kChoose = kUi + "ChooseLayer/";
const std::string kEnd = kUi + "EndLayer/";
const std::string kRelife = kUi + "RelifeLayer/";
const std::string kPause = kUi + "PauseLayer/";

class BattlePlayTest : public ::testing::Test {
protected:
    engine::Time& time() { return engine::Engine::instance().time(); }
    // Dereferences the cast directly, so call this, like endLayer, only once the layer has been
    // seen open.
    ChooseLayer& chooseLayer() { return *dynamic_cast<ChooseLayer*>(Game::uiMgr->getLayer(TLayer::ChooseLayer)); }
    EndLayer& endLayer() { return *dynamic_cast<EndLayer*>(Game::uiMgr->getLayer(TLayer::EndLayer)); }
    // A path that gives no value counts as not shown.
    bool shown(const std::string& path) { return h.driver.active(path).value_or(false); }
    std::size_t hudSkills() { return h.driver.childNames(kHud + "Skills", true).size(); }

    // Waits for the layer and lets its opening animation end, as the player sees it open.
    void openedLayer(const std::string& tag, int frames = 400) {
        // The flag is looked at on each pass of the wait, so a test that waits across a wave must
        // set it first. Without it the monsters keep their health and the wave may outlast the
        // frame limit. ASSERT_TRUE returns from the enclosing function, which is why helpers using
        // it are void.
        ASSERT_TRUE(h.runUntil([&] { return h.layerOpen(tag); }, frames, [&] { if (weaken) h.weakenMonsters(); })) << tag;
        h.driver.finishAnimations();
    }
    // Takes card `index` of the open choice by tapping it; the skill must join the run and the
    // HUD's row.
    void takeCard(int index) {
        openedLayer(TLayer::ChooseLayer);
        // Held before the tap, because the tap closes the layer; the same pointer must then be the
        // last skill of the run.
        const SkillDataPtr card = chooseLayer().skillList.at(index)->data;
        h.tap(kChoose + "Cards/ChooseSkillUnit_" + std::to_string(index));
        EXPECT_FALSE(h.layerOpen(TLayer::ChooseLayer));
        EXPECT_EQ(h.run().hasSkillList.back(), card);
        EXPECT_EQ(hudSkills(), h.run().hasSkillList.size());
    }
    // A monster's blow that no hero survives.
    void strikeHero() { h.addBullet(16, h.hero().centerPos(), h.hero().centerPos(), {1, 0}, TCamp::monster, 1e7f); }
    void untilFighting() {
        ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() == GameScene::WavePhase::fighting; }, 400));
        // Twenty more frames, a third of a second, into the fight.
        h.driver.steps(20);
    }
    // Adds up every gold entry, since a list may hold more than one, and skips other items. A list
    // without gold gives 0.
    int goldIn(const RewardDataPtr& reward) {
        int gold = 0;
        for (const auto& item : reward->rewardList)
            if (item->type == static_cast<int>(EItemType::res) && item->id == static_cast<int>(EResType::gold)) gold += item->num;
        return gold;
    }
    void backToMain() {
        // Both parts must hold, so that the checks after it do not run in the middle of a scene
        // switch.
        ASSERT_TRUE(h.runUntil([&] { return h.shell.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 300));
    }

    BattleHarness h{11};
    // Off at the start of each test, as gtest builds a new fixture every time. Waits that call
    // weakenMonsters themselves do not depend on it.
    bool weaken = false;
};

}  // namespace

TEST_F(BattlePlayTest, ADragMovesTheHeroItsWayAtTheRuledSpeedAndReleaseStopsIt) {
    h.startBattle(eGameType::stage);
    // The wave comes 1.2 s after the choice: the field is still the hero's own.
    HeroUnit& hero = h.hero();
    const float speed = hero.attr(EAttrType::moveSpeed);
    const float radius = h.scene().joyMod->radius;
    ASSERT_GT(radius, 0.0f);
    struct Case {
        engine::Vec2 push;   // canvas units from the touch point
        float strength;      // 0.65 + 0.35 * d / r, d held at the ring
    };
    const std::string handle = kHud + "Joy/Scope/Handle";
    const engine::Object* knobObject = h.driver.find(handle);
    // Needed before the checks on visibility, which a missing handle would pass as hidden, and
    // before its transform is read.
    ASSERT_NE(knobObject, nullptr) << "the handle sits in the ring";
    EXPECT_FALSE(shown(handle)) << "untouched, the joystick shows nothing";
    // Half a radius to the right gives 0.65 + 0.35 * 0.5 = 0.825. Three radii down is held at the
    // ring, so d / r is 1 and the strength is 1.
    for (const Case& c : {Case{{radius * 0.5f, 0.0f}, 0.825f}, Case{{0.0f, -3.0f * radius}, 1.0f}}) {
        const engine::Vec2 down{0.0f, -300.0f};
        h.driver.pointerDown(down);
        EXPECT_TRUE(shown(kHud + "Joy/Scope"));
        EXPECT_TRUE(shown(handle));
        // The drag goes halfway and then all the way; the strength must match the last point,
        // measured from where the finger went down.
        h.driver.pointerMove({down.x + c.push.x * 0.5f, down.y + c.push.y * 0.5f});
        h.driver.pointerMove({down.x + c.push.x, down.y + c.push.y});
        const engine::Vec2 dir = h.scene().joyMod->joyData->moveDir;
        // The length of moveDir is the strength and its direction is the way to run, so it is not
        // a unit vector.
        EXPECT_NEAR(std::hypot(dir.x, dir.y), c.strength, 1e-3f);
        // The handle has eased from the ring's centre towards the push, never past the ring.
        const engine::Vec3 knob = knobObject->transform().localPosition();
        const float knobLength = std::hypot(knob.x, knob.y);
        EXPECT_GT(knobLength, 0.0f);
        EXPECT_LE(knobLength, radius + 1e-3f);
        EXPECT_NEAR(knob.x / knobLength, dir.x / std::hypot(dir.x, dir.y), 1e-3f);
        EXPECT_NEAR(knob.y / knobLength, dir.y / std::hypot(dir.x, dir.y), 1e-3f);
        const engine::Vec3 from = hero.object().transform().position();
        // Thirty frames are half a second, hence the division by 0.5 below. The tolerance is 8% of
        // the expected speed, so it shrinks with a weaker push.
        h.driver.steps(30);  // held: every frame the hero runs on
        const engine::Vec3 to = hero.object().transform().position();
        const float dx = to.x - from.x, dy = to.y - from.y;
        const float travelled = std::hypot(dx, dy);
        EXPECT_NEAR(travelled / 0.5f, speed * c.strength, speed * c.strength * 0.08f);
        const float pushLength = std::hypot(c.push.x, c.push.y);
        EXPECT_NEAR(dx / travelled, c.push.x / pushLength, 0.02f);  // canvas y up is world y up
        EXPECT_NEAR(dy / travelled, c.push.y / pushLength, 0.02f);

        h.driver.pointerUp({down.x + c.push.x, down.y + c.push.y});
        EXPECT_FALSE(shown(kHud + "Joy/Scope"));
        EXPECT_FALSE(shown(handle)) << "released: hidden with the ring, back at its centre";
        // The second push starts from here, so the first must leave no offset behind.
        EXPECT_FLOAT_EQ(knobObject->transform().localPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(knobObject->transform().localPosition().y, 0.0f);
        // Two frames let the release reach the hero before the resting position is read.
        h.driver.steps(2);
        const engine::Vec3 stopped = hero.object().transform().position();
        h.driver.steps(20);
        EXPECT_NEAR(hero.object().transform().position().x, stopped.x, 1e-3f);
        EXPECT_NEAR(hero.object().transform().position().y, stopped.y, 1e-3f);
    }
}

// A drag that the window takes away (its focus went elsewhere) lets the joystick go as a
// release does: the hero stops.
TEST_F(BattlePlayTest, ADragTakenAwayStopsTheHero) {
    h.startBattle(eGameType::stage);
    const engine::Vec2 down{0.0f, -300.0f};
    h.driver.pointerDown(down);
    h.driver.pointerMove({down.x + 60.0f, down.y});
    h.driver.steps(10);
    HeroUnit& hero = h.hero();
    // Read when the hero is already running, so the gain below comes from steering that is still
    // going on.
    const float movedFrom = hero.object().transform().position().x;
    h.driver.steps(10);
    EXPECT_GT(hero.object().transform().position().x, movedFrom + 0.1f) << "steered right";
    // Stands in place of pointerUp: no release follows, and the cancel alone has to stop the hero.
    h.driver.pointerCancel({down.x + 60.0f, down.y});
    EXPECT_FALSE(shown(kHud + "Joy/Scope"));
    h.driver.steps(2);
    const engine::Vec3 stopped = hero.object().transform().position();
    h.driver.steps(20);
    EXPECT_NEAR(hero.object().transform().position().x, stopped.x, 1e-3f);
    EXPECT_NEAR(hero.object().transform().position().y, stopped.y, 1e-3f);
}

// The battle hides the joystick as its result opens; a finger still down on it steers nothing
// more, however it moves behind the result.
TEST_F(BattlePlayTest, AFingerHeldOnTheJoystickSteersNothingOnceTheResultOpens) {
    h.startBattle(eGameType::tower);
    const engine::Vec2 down{0.0f, -300.0f};
    h.driver.pointerDown(down);
    h.driver.pointerMove({down.x + 60.0f, down.y});
    h.run().battleTime = 1;  // the floor's clock runs out while the hero is steered
    openedLayer(TLayer::EndLayer);
    EXPECT_FALSE(shown(kHud + "Joy"));
    // Read only after the result has opened, because the hero was still being steered until then.
    const engine::Vec3 at = h.hero().object().transform().position();
    // Moves the held finger from 10 to 200 units above the touch point. The release at the end is
    // at that last point.
    for (int i = 1; i <= 20; ++i) h.driver.pointerMove({down.x, down.y + 10.0f * i});
    h.driver.steps(20);
    EXPECT_NEAR(h.hero().object().transform().position().x, at.x, 1e-3f);
    EXPECT_NEAR(h.hero().object().transform().position().y, at.y, 1e-3f);
    h.driver.pointerUp({down.x, down.y + 200.0f});
}

TEST_F(BattlePlayTest, AChapterOneRunIsSteeredChosenPausedWonAndItsRewardsReachTheRecord) {
    // Unlike startBattle, this leaves the opening choice to the test, so the count of choices
    // begins with the first wave.
    h.enterBattle(eGameType::stage);
    Game::dataMgr->isHeroInvincible = true;
    const int goldBefore = Game::dataMgr->nativeData->goldNum;
    EXPECT_EQ(h.driver.text(kHud + "Wave/Text"), "第 1/" + std::to_string(h.run().totalWave) + " 波");
    EXPECT_TRUE(shown(kHud + "Gold"));
    EXPECT_FALSE(shown(kHud + "Time"));
    h.waitForUi();
    weaken = true;
    int choices = 0;
    bool paused = false, steered = false;
    // Each turn handles either an open choice or one fight. The first fight is used for steering
    // and a later one for the pause, as they are branches of the same if; the run therefore needs
    // at least two waves.
    while (!h.layerOpen(TLayer::EndLayer)) {
        ASSERT_TRUE(h.runUntil([&] { return h.layerOpen(TLayer::ChooseLayer) || h.layerOpen(TLayer::EndLayer) ||
                                            h.scene().wavePhase() == GameScene::WavePhase::fighting; },
                               60 * 60, [&] { h.weakenMonsters(); }));
        if (h.layerOpen(TLayer::ChooseLayer)) {
            // Time stands still behind the open choice.
            h.driver.finishAnimations();
            EXPECT_EQ(time().timeScale(), 0.0f);
            // Goes through the card positions 0, 1, 2 and starts again: the fourth choice takes
            // card 0.
            takeCard(choices % 3);
            EXPECT_EQ(time().timeScale(), 1.0f);
            ++choices;
            continue;
        }
        // The wait above also stops on the result, where there is no fight left to steer or pause.
        if (h.layerOpen(TLayer::EndLayer)) break;
        if (!steered) {
            // Steer through the wave for a while, then let go: the hero fights standing.
            const engine::Vec3 from = h.hero().object().transform().position();
            h.driver.pointerDown({100.0f, -200.0f});
            h.driver.pointerMove({160.0f, -200.0f});
            h.driver.steps(20);
            h.driver.pointerUp({160.0f, -200.0f});
            EXPECT_GT(h.hero().object().transform().position().x, from.x + 0.5f);
            steered = true;
        } else if (!paused && h.scene().monsterList.size() > 0) {
            h.tap(kHud + "Pause");
            openedLayer(TLayer::PauseLayer);
            EXPECT_EQ(time().timeScale(), 0.0f);
            // The hero comes first, then the monsters in list order. Entries are compared by
            // index, so the sizes must match before the loop.
            std::vector<engine::Vec3> before;
            before.push_back(h.hero().object().transform().position());
            for (auto& m : h.scene().monsterList) before.push_back(m->object().transform().position());
            h.driver.steps(60);
            std::vector<engine::Vec3> after;
            after.push_back(h.hero().object().transform().position());
            for (auto& m : h.scene().monsterList) after.push_back(m->object().transform().position());
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t i = 0; i < before.size(); ++i) {
                EXPECT_FLOAT_EQ(after[i].x, before[i].x);
                EXPECT_FLOAT_EQ(after[i].y, before[i].y);
            }
            h.tap(kPause + "Resume");
            EXPECT_FALSE(h.layerOpen(TLayer::PauseLayer));
            EXPECT_EQ(time().timeScale(), 1.0f);
            paused = true;
        }
        // Waits the fight out, so the next turn does not take the same wave for a new one.
        ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() != GameScene::WavePhase::fighting || h.layerOpen(TLayer::EndLayer); },
                               60 * 120, [&] { h.weakenMonsters(); }));
    }
    EXPECT_TRUE(steered);
    EXPECT_TRUE(paused);
    EXPECT_EQ(choices, h.run().totalWave);  // before every wave
    // The layer is already open here; this call ends its opening animation before the texts and
    // rows are read.
    openedLayer(TLayer::EndLayer);
    // Kept in a shared pointer, as the gold is compared again after the layer has been left.
    const RewardDataPtr reward = endLayer().rewardData;
    ASSERT_TRUE(reward && reward->bValue);
    EXPECT_EQ(h.driver.sprite(kEnd + "TitleImg"), "end_1");
    EXPECT_EQ(h.driver.text(kEnd + "TitleText"), "你通过了第 1 章！");
    EXPECT_EQ(h.driver.childNames(kEnd + "Rewards", true).size(), reward->rewardList.size());
    EXPECT_EQ(h.driver.childNames(kEnd + "Skills", true).size(), h.run().hasSkillList.size());
    const int gold = goldIn(reward);
    EXPECT_GT(gold, 0);

    h.tap(kEnd + "Get");
    backToMain();
    EXPECT_EQ(Game::dataMgr->nativeData->goldNum, goldBefore + gold);
    // Winning chapter 1 raises the record to chapter 2.
    EXPECT_EQ(Game::dataMgr->nativeData->maxStage, 2);
}

TEST_F(BattlePlayTest, ALossIsRevivedOnceByVideoThenEndsAndAGivenUpOfferEndsAtOnce) {
    h.startBattle(eGameType::stage);
    untilFighting();
    strikeHero();
    openedLayer(TLayer::RelifeLayer, 120);
    EXPECT_EQ(h.scene().rewardData, nullptr);  // nothing settled while the offer stands
    h.tap(kRelife + "Relife");  // editor runs finish the video at once
    EXPECT_FALSE(h.layerOpen(TLayer::RelifeLayer));
    EXPECT_TRUE(h.run().isRelife);
    EXPECT_FALSE(h.hero().isDie);
    EXPECT_FALSE(h.scene().isEnd);
    // The revive gives back full health, not a part of it.
    EXPECT_EQ(h.hero().data->nowHp, h.hero().attr(EAttrType::hp));
    EXPECT_EQ(h.sentLogs(TLog::watchAds), 2);  // its start and its finish

    h.driver.steps(60 * 4);  // past the revive shield
    int frame = 0;
    // Strikes on frames 0, 30, 60 and so on until one lands, so the test does not hang on the
    // exact end of the shield.
    ASSERT_TRUE(h.runUntil([&] { return h.hero().isDie; }, 300, [&] { if (frame++ % 30 == 0) strikeHero(); }));
    ASSERT_TRUE(h.runUntil([&] { return h.layerOpen(TLayer::EndLayer); }, 120));
    // The one revive is spent, so the second death goes straight to the result.
    EXPECT_FALSE(h.layerOpen(TLayer::RelifeLayer));
    h.driver.finishAnimations();
    EXPECT_FALSE(endLayer().rewardData->bValue);
    EXPECT_EQ(h.driver.sprite(kEnd + "TitleImg"), "end_0");
    EXPECT_EQ(h.driver.text(kEnd + "TitleText"), "你倒在了第 1 波！");
    h.tap(kEnd + "Get");
    backToMain();

    // The next run: the offer given up settles the loss and shows it half a second later.
    Game::dataMgr->enterBattle(eGameType::stage);
    // The harness is already in use, so the second run is entered by hand: first the battle data,
    // then the scene, then the opening choices.
    Game::sceneMgr->changeScene(TScene::GameScene);
    h.passOpeningChoices();
    untilFighting();
    strikeHero();
    openedLayer(TLayer::RelifeLayer, 120);
    h.tap(kRelife + "Giveup");
    // The loss is settled by the tap itself; only the layer comes later.
    ASSERT_NE(h.scene().rewardData, nullptr);
    EXPECT_FALSE(h.scene().rewardData->bValue);
    // Twenty frames are a third of a second, still short of the delay. The next wait allows 30
    // more, enough to pass half a second at frame 30.
    h.driver.steps(20);
    EXPECT_FALSE(h.layerOpen(TLayer::EndLayer));
    ASSERT_TRUE(h.runUntil([&] { return h.layerOpen(TLayer::EndLayer); }, 30));
    h.driver.finishAnimations();
    EXPECT_EQ(h.driver.sprite(kEnd + "TitleImg"), "end_0");
}

TEST_F(BattlePlayTest, ATowerFloorTakesItsFirstOfferWholeAndEndsWhenItsClockRunsOut) {
    h.enterBattle(eGameType::tower);
    EXPECT_TRUE(shown(kHud + "Time"));
    EXPECT_FALSE(shown(kHud + "Gold"));
    h.waitForUi();
    openedLayer(TLayer::ChooseLayer);
    EXPECT_EQ(h.driver.text(kChoose + "Title/TitleText"), "请收下这些逆天技能");
    EXPECT_TRUE(shown(kChoose + "GetAll"));
    EXPECT_FALSE(shown(kChoose + "Random/Free"));  // a tower re-roll needs a video
    EXPECT_FALSE(h.driver.click(kChoose + "Cards/ChooseSkillUnit_0"));  // the cards take no taps
    // Both counts are read before the tap. With 1 skill held and 3 offered, the run and the HUD
    // row must each show 4.
    const std::size_t taken = h.run().hasSkillList.size();
    const std::size_t offered = h.run().chooseSkillList.size();
    h.tap(kChoose + "GetAll");
    EXPECT_EQ(h.run().hasSkillList.size(), taken + offered);
    EXPECT_EQ(hudSkills(), taken + offered);

    Game::dataMgr->isHeroInvincible = true;
    // Set to 17, the clock ticks once in 61 frames, just over a second, and shows 16. The normal
    // colour is taken there because the warning colour is expected at 15.
    h.run().battleTime = 17;
    h.driver.steps(61);
    const engine::Color normal = h.driver.find(kHud + "Time/Text")->getComponent<engine::Text>()->color();
    EXPECT_EQ(h.driver.text(kHud + "Time/Text"), "00:16");
    ASSERT_TRUE(h.runUntil([&] { return h.run().battleTime == 15; }, 70));
    const engine::Color warn = h.driver.find(kHud + "Time/Text")->getComponent<engine::Text>()->color();
    EXPECT_NE(warn.r, normal.r);
    EXPECT_NEAR(warn.r, 151.0f / 255.0f, 1e-4f);
    EXPECT_NEAR(warn.g, 42.0f / 255.0f, 1e-4f);
    // The tick sound must have been played by the time the warning starts.
    EXPECT_TRUE(std::find(h.shell.oneShots().begin(), h.shell.oneShots().end(), TAudio::ui_tick) != h.shell.oneShots().end());

    // The choices of the floor's next waves are taken as they come; the clock stands still in them.
    ASSERT_TRUE(h.runUntil([&] { return h.layerOpen(TLayer::EndLayer); }, 60 * 20, [&] {
        // A choice left open would hold the clock, and the wait would run into its limit of 1200
        // frames.
        if (h.layerOpen(TLayer::ChooseLayer)) h.takeSkillChoice();
    }));
    // Running out of time offers no revive, unlike the hero's death in a stage.
    EXPECT_FALSE(h.layerOpen(TLayer::RelifeLayer));
    h.driver.finishAnimations();
    EXPECT_EQ(h.driver.text(kHud + "Time/Text"), "00:00");
    EXPECT_EQ(h.driver.sprite(kEnd + "TitleImg"), "end_0");
    EXPECT_EQ(h.driver.text(kEnd + "TitleText"), "时间用尽了！");
    const auto sounds = h.shell.oneShots();
    // Counted rather than searched for, so a second play of the sound fails too.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), TAudio::ui_over), 1);
}

TEST_F(BattlePlayTest, AnEndlessRunPlaysItsWavesAndEndsWithNothingToShowOrDouble) {
    h.enterBattle(eGameType::endless);
    Game::dataMgr->isHeroInvincible = true;
    h.waitForUi();
    weaken = true;
    const int goldBefore = Game::dataMgr->nativeData->goldNum;
    // An endless run grants no gold: the HUD shows no counter for it (nor the tower's clock).
    EXPECT_FALSE(shown(kHud + "Gold"));
    EXPECT_FALSE(shown(kHud + "Time"));
    for (int wave = 1; wave <= 3; ++wave) {
        // Waits for the choice that comes before this wave, so the wave number read next is the
        // new one.
        takeCard(1);
        EXPECT_EQ(h.driver.text(kHud + "Wave/Text"), "第 " + std::to_string(wave) + "/30 波");
        ASSERT_TRUE(h.runUntil([&] { return h.layerOpen(TLayer::ChooseLayer); }, 60 * 60, [&] { h.weakenMonsters(); }));
    }
    takeCard(0);
    untilFighting();
    // Must be switched off before the blow, or the hero would survive it and no offer would open.
    Game::dataMgr->isHeroInvincible = false;
    strikeHero();
    openedLayer(TLayer::RelifeLayer, 120);
    h.tap(kRelife + "Giveup");
    openedLayer(TLayer::EndLayer, 60);
    EXPECT_TRUE(endLayer().rewardData->rewardList.empty());
    EXPECT_TRUE(h.driver.childNames(kEnd + "Rewards", true).empty());
    // An empty list keeps the height of a single row.
    EXPECT_FLOAT_EQ(h.driver.find(kEnd + "Rewards")->getComponent<engine::UiRect>()->size.y, 101.0f);
    // This button leaves the result as well, so no tap on Get follows. Twice an empty list is
    // still nothing, and the gold stays as it was.
    h.tap(kEnd + "Double");
    backToMain();
    EXPECT_EQ(Game::dataMgr->nativeData->goldNum, goldBefore);
}

TEST_F(BattlePlayTest, TheFreeReRollComesOncePerStageRunAndThenByVideo) {
    h.enterBattle(eGameType::stage);
    h.waitForUi();
    openedLayer(TLayer::ChooseLayer);
    EXPECT_TRUE(shown(kChoose + "Random"));
    EXPECT_TRUE(shown(kChoose + "Random/Free"));
    EXPECT_FALSE(shown(kChoose + "Random/Ads"));
    h.tap(kChoose + "Random");
    // Marks the free re-roll as used, which is why the next choice shows the video badge.
    EXPECT_TRUE(h.run().isRandom);
    int super = 0;
    // The comparison adds 1 for a card of quality 5 and 0 for any other.
    for (const auto& card : h.run().chooseSkillList) super += card->quality == 5;
    EXPECT_EQ(super, 1);  // the re-roll's one card of quality 5
    // The layer must have rebuilt its cards to match the new offer.
    EXPECT_EQ(chooseLayer().skillList.size(), h.run().chooseSkillList.size());
    EXPECT_EQ(h.sentLogs(TLog::watchAds), 0);  // free: no video
    takeCard(0);

    weaken = true;
    // Waits through the whole first wave, up to a minute of frames, for the second choice.
    openedLayer(TLayer::ChooseLayer, 60 * 60);
    EXPECT_TRUE(shown(kChoose + "Random/Ads"));
    EXPECT_FALSE(shown(kChoose + "Random/Free"));
    const SkillDataPtr first = h.run().chooseSkillList.front();
    h.tap(kChoose + "Random");  // the video, finished at once in an editor run
    // The start and finish of this one video; the free re-roll before it added none.
    EXPECT_EQ(h.sentLogs(TLog::watchAds), 2);
    super = 0;
    for (const auto& card : h.run().chooseSkillList) super += card->quality == 5;
    EXPECT_EQ(super, 1);
    EXPECT_EQ(chooseLayer().skillList.front()->data, h.run().chooseSkillList.front());
    takeCard(2);
}

TEST_F(BattlePlayTest, DoublingTheResultByVideoGrantsTheSameListTwice) {
    h.startBattle(eGameType::stage);
    weaken = true;
    // One wave cleared, so the loss has its gold and experience to grant.
    openedLayer(TLayer::ChooseLayer, 60 * 60);
    takeCard(0);
    untilFighting();
    // Read after the cleared wave and before the blow, so the difference is exactly what the
    // settled loss grants.
    const int goldBefore = Game::dataMgr->nativeData->goldNum;
    // The cast drops any fraction: 12.7 gold counts as 12. The granted sum may be higher, but not
    // lower.
    const int cleared = static_cast<int>(h.run().battleGold);
    strikeHero();
    openedLayer(TLayer::RelifeLayer, 120);
    h.tap(kRelife + "Giveup");
    openedLayer(TLayer::EndLayer, 60);
    const RewardDataPtr reward = endLayer().rewardData;
    const int gold = goldIn(reward);
    ASSERT_GT(gold, 0);
    EXPECT_EQ(Game::dataMgr->nativeData->goldNum, goldBefore + gold);  // granted when the battle ended
    EXPECT_GE(gold, cleared);
    h.tap(kEnd + "Double");
    // With 100 gold before and 30 in the list, settling makes 130 and doubling makes 160.
    EXPECT_EQ(Game::dataMgr->nativeData->goldNum, goldBefore + 2 * gold);
    EXPECT_EQ(h.sentLogs(TLog::watchAds), 2);
    backToMain();
    // The way back to the main screen must not grant the list once more.
    EXPECT_EQ(Game::dataMgr->nativeData->goldNum, goldBefore + 2 * gold);
}
