#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <filesystem>

#include "app/tags/TCamp.h"
#include "app/tags/TLog.h"
#include "app/tags/TState.h"
#include "app/tags/TUnit.h"
#include "data/player/LogData.h"
#include "battle/fighter/HpbarUnit.h"
#include "battle/hud/AbilityIconUnit.h"
#include "battle/hud/BattleInfoMod.h"
#include "battle/scene/CameraFollow.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "app/event/EventMgr.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Toggle.h"
#include "support/BattleHarness.h"

// What a player sees of a battle and its first-battle and pause layers.
namespace {

const std::string kUi = BattleHarness::kUi;
const std::string kPause = kUi + "PauseLayer/";

// The highest draw order among the sprites under an object, hp bars left out.
int topSortOrder(engine::Object& object) {
    int top = -1000;
    for (auto* sprite : object.getComponentsInChildren<engine::SpriteRenderer>(true)) {
        bool inBar = false;
        for (engine::Object* o = &sprite->object(); o && o != &object; o = o->parent())
            if (o->getComponent<HpbarUnit>()) inBar = true;
        if (!inBar) top = std::max(top, sprite->sortOrder());
    }
    return top;
}

class BattleViewTest : public ::testing::Test {
protected:
    engine::Vec2 heroOnCanvas() {
        auto* camera = CameraFollow::main()->object().getComponent<engine::Camera>();
        return camera->view().worldToCanvas(h.hero().object().transform().position());
    }
    // A battle whose first wave is cleared, with the pause tapped a moment before the next skill
    // choice comes due (1.2 s after the wave), so that the choice waits behind the pause.
    void pauseAsTheChoiceComesDue(eGameType type) {
        h.startBattle(type);
        Game::dataMgr->isHeroInvincible = true;
        ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() == GameScene::WavePhase::fighting; }, 400));
        ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() == GameScene::WavePhase::cleared; }, 60 * 60,
                               [&] { h.weakenMonsters(); }));
        h.driver.steps(66);
        ASSERT_FALSE(h.layerOpen(TLayer::ChooseLayer));
        h.tap("Root/GameScene/HUD/Pause");
        ASSERT_TRUE(h.runUntil([&] { return Game::uiMgr->isLayerWaiting(TLayer::ChooseLayer); }, 30));
        h.driver.finishAnimations();
    }

    // Back on the main screen, no skill choice is open there or waiting to open.
    void expectNoChoiceOnTheMainScreen() {
        ASSERT_TRUE(h.runUntil([&] { return h.shell.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 300));
        h.driver.finishAnimations();
        h.driver.steps(5);
        EXPECT_FALSE(h.layerOpen(TLayer::ChooseLayer));
        EXPECT_FALSE(Game::uiMgr->isLayerWaiting(TLayer::ChooseLayer));
    }

    BattleHarness h{5};
};

}  // namespace

TEST_F(BattleViewTest, TheHeroIsDrawnOverMonstersAndPickUpsAndStaysWhollyInViewAtTheMapsEdges) {
    h.startBattle(eGameType::stage);
    Game::dataMgr->isHeroInvincible = true;
    const int hero = topSortOrder(h.hero().object());
    for (const std::string address : {"Monster_1", "Monster_6", "Monster_2001", "Drop_1", "Drop_2", "HeartUnit", "Ball_1"}) {
        h.cacheTemplate(address);
        engine::Object* o = h.driver.spawn(address);
        ASSERT_NE(o, nullptr) << address;
        EXPECT_GT(hero, topSortOrder(*o)) << address;
        o->destroy();
    }

    // Run into each corner of the map for a while: the hero never leaves the screen.
    for (engine::Vec2 push : {engine::Vec2{-200, -200}, engine::Vec2{200, 200}, engine::Vec2{200, -200}}) {
        const engine::Vec2 down{0, -300};
        h.driver.pointerDown(down);
        h.driver.pointerMove({down.x + push.x, down.y + push.y});
        for (int frame = 0; frame < 60 * 5; ++frame) {
            if (h.layerOpen(TLayer::ChooseLayer)) h.takeSkillChoice();
            h.weakenMonsters();
            h.driver.step();
            const engine::Vec2 at = heroOnCanvas();
            ASSERT_LE(std::fabs(at.x), 360.0f - 40.0f) << "frame " << frame;
            ASSERT_LE(std::fabs(at.y), 640.0f - 60.0f) << "frame " << frame;
        }
        h.driver.pointerUp({down.x + push.x, down.y + push.y});
    }
}

// Damage numbers float under the HUD: a crowd of them at the top of the field leaves the wave
// panel readable (its panel dims what is under it; a number drawn over it would be bright).
TEST_F(BattleViewTest, DamageNumbersAreDrawnUnderTheHud) {
    h.startBattle(eGameType::stage);
    ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() == GameScene::WavePhase::fighting; }, 400));
    h.driver.finishAnimations();
    std::string error;
    engine::Renderer* offscreen = h.driver.addOffscreenRenderer(360, 640, &error);
    ASSERT_NE(offscreen, nullptr) << error;
    engine::Renderer& renderer = *offscreen;
    const engine::PixelImage before = renderer.capture();
    // Numbers placed (as a hit there would place them) over the middle of the wave panel.
    const auto panel = h.driver.rect("Root/GameScene/HUD/Wave");
    ASSERT_TRUE(panel);
    auto* camera = CameraFollow::main()->object().getComponent<engine::Camera>();
    const engine::Vec2 middle = panel->center();
    const engine::Vec2 world = camera->view().canvasToWorld({middle.x, middle.y - 120.0f});
    for (int i = 0; i < 12; ++i) h.scene().addNumText(-88888, {world.x, world.y, 0.0f}, i % 2 == 0, TCamp::monster);
    const engine::PixelImage after = renderer.capture();
    ASSERT_EQ(before.width, after.width);
    int brightest = 0;
    // The panel's inside in pixels (canvas 720 x 1280 on 360 x 640, y up).
    const int top = static_cast<int>((640 - (panel->y + panel->height)) / 2) + 3;
    const int bottom = static_cast<int>((640 - panel->y) / 2) - 3;
    const int left = static_cast<int>((panel->x + 360) / 2) + 3;
    const int right = static_cast<int>((panel->x + panel->width + 360) / 2) - 3;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::uint8_t* a = before.at(x, y);
            const std::uint8_t* b = after.at(x, y);
            brightest = std::max(brightest, std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]));
        }
    EXPECT_GT(brightest, 0) << "the numbers are there, dimmed";
    EXPECT_LT(brightest, 150) << "a number is drawn over the wave panel";
}

TEST_F(BattleViewTest, AScreenshotShowsTheFieldTheHudAndTheSkillChoice) {
    h.enterBattle(eGameType::stage);
    h.waitForUi();
    ASSERT_TRUE(h.runUntil([&] { return h.layerOpen(TLayer::ChooseLayer); }, 300));
    h.driver.finishAnimations();
    std::string error;
    engine::Renderer* offscreen = h.driver.addOffscreenRenderer(360, 640, &error);
    ASSERT_NE(offscreen, nullptr) << error;
    engine::Renderer& renderer = *offscreen;
    const engine::PixelImage shot = renderer.capture();
    ASSERT_FALSE(shot.empty());
    const engine::Color bg = renderer.cameraView().background;
    // Pixels clearly unlike the background, in a band of the picture (rows top to bottom).
    auto ink = [&](int fromRow, int toRow) {
        int count = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const std::uint8_t* p = shot.at(x, y);
                if (std::abs(p[0] - bg.r * 255) + std::abs(p[1] - bg.g * 255) + std::abs(p[2] - bg.b * 255) > 60) ++count;
            }
        return count;
    };
    const int area = shot.width * shot.height;
    EXPECT_GT(ink(0, shot.height), area / 10);  // field, HUD and layer: not an empty frame
    EXPECT_GT(ink(shot.height / 3, shot.height * 3 / 5), shot.width * shot.height / 40);  // the three cards
    EXPECT_GT(ink(0, shot.height / 12), shot.width * 4);  // the gold, wave panel and pause button along the top
    const auto path = std::filesystem::temp_directory_path() / "gh_battle_choice.png";
    EXPECT_TRUE(renderer.saveScreenshot(path.string()).ok());
    if (!std::getenv("GH_KEEP_SHOT")) std::filesystem::remove(path);
}

TEST_F(BattleViewTest, TheFirstBattleAsksForTheControlModeOnceBeforeItsFirstChoice) {
    h.startFirstBattle(false);
    h.waitForUi();
    ASSERT_TRUE(h.layerOpen(TLayer::CtrlLayer));
    EXPECT_FALSE(h.layerOpen(TLayer::ChooseLayer));  // it waits behind the control choice
    EXPECT_TRUE(Game::dataMgr->nativeData->showCtrl);
    h.driver.finishAnimations();
    h.tap(kUi + "CtrlLayer/Move");
    EXPECT_TRUE(Game::dataMgr->nativeData->moveAttack);
    h.driver.step();
    EXPECT_FALSE(NativeData::isSave);  // written at the end of that frame
    ASSERT_TRUE(h.layerOpen(TLayer::ChooseLayer));
    h.driver.finishAnimations();
    EXPECT_FALSE(h.driver.active(kUi + "ChooseLayer/Random").value_or(true));  // no re-roll in a first battle
    h.takeSkillChoice();
    EXPECT_EQ(h.scene().wavePhase(), GameScene::WavePhase::intro);
}

// Behind a layer still open over the battle, the control choice waits its turn: it counts as
// shown (it is not offered again next battle) and opens as that layer closes.
TEST_F(BattleViewTest, AControlChoiceWaitingBehindAnotherLayerOpensWhenItClosesAndCountsAsShown) {
    h.beforeBattle = [] {
        Game::dataMgr->nativeData->showCtrl = false;
        Game::uiMgr->openLayer(TLayer::SetLayer, 2, nullptr);
    };
    h.enterBattle(eGameType::stage);
    ASSERT_TRUE(h.layerOpen(TLayer::SetLayer));
    EXPECT_FALSE(h.layerOpen(TLayer::CtrlLayer));
    EXPECT_TRUE(Game::dataMgr->nativeData->showCtrl);
    Game::uiMgr->closeLayer(TLayer::SetLayer);
    EXPECT_TRUE(h.runUntil([&] { return h.layerOpen(TLayer::CtrlLayer); }, 120));
}

TEST_F(BattleViewTest, WithoutItsTemplateTheControlChoiceStaysUnshownForALaterBattle) {
    h.driver.catalogue().addTemplate(TLayer::CtrlLayer, {{"components", nlohmann::json::array()}});
    h.startFirstBattle(false);
    EXPECT_FALSE(h.layerOpen(TLayer::CtrlLayer));
    EXPECT_FALSE(Game::dataMgr->nativeData->showCtrl);
}

TEST_F(BattleViewTest, PauseFreezesTheBattleWritesItsSettingsAndQuitsWithNothingGranted) {
    h.startBattle(eGameType::stage);
    Game::dataMgr->nativeData->closeVibration = true;  // as the settings screen left it
    ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() == GameScene::WavePhase::fighting; }, 400));
    h.tap("Root/GameScene/HUD/Pause");
    ASSERT_TRUE(h.layerOpen(TLayer::PauseLayer));
    EXPECT_GT(engine::Engine::instance().time().timeScale(), 0.0f);  // until its opening has played
    h.driver.finishAnimations();
    EXPECT_EQ(engine::Engine::instance().time().timeScale(), 0.0f);
    EXPECT_TRUE(h.driver.find(kPause + "VibrationToggle")->getComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(h.driver.active(kPause + "Debug").value_or(false));  // an editor run

    ASSERT_TRUE(h.driver.setToggle(kPause + "TextToggle", true));
    EXPECT_TRUE(Game::dataMgr->nativeData->hideText);
    ASSERT_TRUE(h.driver.setSlider(kPause + "MusicSlider", 0.25f));
    EXPECT_NEAR(Game::dataMgr->nativeData->musicVolume, 0.25f, 0.05f);
    const int clock = static_cast<int>(h.run().battleTime);
    h.driver.steps(120);
    EXPECT_EQ(static_cast<int>(h.run().battleTime), clock);

    const int gold = Game::dataMgr->nativeData->goldNum;
    const int stageLogs = h.sentLogs(TLog::stageBattle);
    h.tap(kPause + "Back");
    EXPECT_TRUE(h.scene().isEnd);
    EXPECT_EQ(engine::Engine::instance().time().timeScale(), 1.0f);
    EXPECT_EQ(h.sentLogs(TLog::stageBattle), stageLogs + 1);  // the quit, "中断"
    auto quit = std::dynamic_pointer_cast<LogStageBattleData>(Game::logMgr->sent().back());
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->stageState, TState::broken);
    ASSERT_TRUE(h.runUntil([&] { return h.shell.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 300));
    EXPECT_EQ(Game::dataMgr->nativeData->goldNum, gold);
    EXPECT_EQ(Game::dataMgr->nativeData->maxStage, 1);
}

// With the developer's speed switched on, the battle goes back to five times its speed whenever
// the skill choice or the pause lets time run again, however the pause is left.
TEST_F(BattleViewTest, TheDevelopersSpeedComesBackAfterEveryChoiceAndPause) {
    h.enterBattle(eGameType::stage);
    Game::dataMgr->superSpeed = true;
    const auto scale = [] { return engine::Engine::instance().time().timeScale(); };
    h.waitForUi();
    h.takeSkillChoice();
    EXPECT_EQ(scale(), 5.0f);
    for (const char* leave : {"Resume", "Close"}) {
        h.tap("Root/GameScene/HUD/Pause");
        h.driver.finishAnimations();
        ASSERT_EQ(scale(), 0.0f);
        h.tap(kPause + leave);
        EXPECT_EQ(scale(), 5.0f) << leave;
    }
}

// The floor's clock runs out while the pause is opening: the floor is settled and reported
// then, and the quit that follows reports no second outcome.
// At the developer's fivefold speed too, whose time runs on after the quit: the floor's result,
// due a second after its end, does not open over the main screen.
class PauseQuitAfterTheEndTest : public BattleViewTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PauseQuitAfterTheEndTest, AQuitAfterTheFloorEndedBehindTheOpeningPauseReportsAndOpensNothingMore) {
    h.startBattle(eGameType::tower);
    const int speed = GetParam() ? 5 : 1;
    Game::dataMgr->superSpeed = GetParam();
    engine::Engine::instance().time().setTimeScale(static_cast<float>(speed));
    // Just after a second of the floor's clock has ticked, one second is left; the pause is
    // tapped 0.1 s of real time before it runs out.
    const int start = h.run().battleTime;
    ASSERT_TRUE(h.runUntil([&] { return h.run().battleTime != start; }, 120));
    h.run().battleTime = 1;
    h.driver.steps(60 / speed - 6);
    const int towerLogs = h.sentLogs(TLog::towerBattle);
    h.tap("Root/GameScene/HUD/Pause");
    ASSERT_TRUE(h.layerOpen(TLayer::PauseLayer));
    ASSERT_TRUE(h.runUntil([&] { return h.scene().isEnd; }, 11)) << "the clock ran out within the opening";
    ASSERT_EQ(h.sentLogs(TLog::towerBattle), towerLogs + 1);
    const auto ended = std::dynamic_pointer_cast<LogTowerBattleData>(Game::logMgr->sent().back());
    ASSERT_NE(ended, nullptr);
    EXPECT_NE(ended->towerState, TState::broken);

    h.driver.finishAnimations();
    h.tap(kPause + "Back");
    ASSERT_TRUE(h.runUntil([&] { return h.shell.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 300));
    h.driver.steps(120);
    EXPECT_EQ(h.sentLogs(TLog::towerBattle), towerLogs + 1);
    EXPECT_FALSE(h.layerOpen(TLayer::EndLayer));
}

INSTANTIATE_TEST_SUITE_P(Speeds, PauseQuitAfterTheEndTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Fivefold" : "Normal"; });

TEST_F(BattleViewTest, AQuitFromAPauseThatHeldBackTheSkillChoiceLeavesNoChoiceOnTheMainScreen) {
    ASSERT_NO_FATAL_FAILURE(pauseAsTheChoiceComesDue(eGameType::stage));
    h.tap(kPause + "Back");
    ASSERT_NO_FATAL_FAILURE(expectNoChoiceOnTheMainScreen());
    EXPECT_EQ(engine::Engine::instance().time().timeScale(), 1.0f);
}

// With the developer's speed switched on over the pause, the battle runs on behind it: a skill
// choice comes due and then the floor's end, and both wait. Closing the panel sends the choice to
// the back, so the result opens first; leaving from the result opens no choice over the main
// screen.
TEST_F(BattleViewTest, LeavingFromTheResultOpensNoSkillChoiceLeftWaitingBehindIt) {
    ASSERT_NO_FATAL_FAILURE(pauseAsTheChoiceComesDue(eGameType::tower));
    h.tap(kPause + "Debug");
    h.driver.finishAnimations();
    ASSERT_TRUE(h.driver.setToggle(kUi + "DebugLayer/Ops/SpeedSwitch", true));
    h.run().battleTime = 1;
    ASSERT_TRUE(h.runUntil([&] { return Game::uiMgr->isLayerWaiting(TLayer::EndLayer); }, 120));
    h.tap(kUi + "DebugLayer/Close");
    h.tap(kPause + "Resume");
    h.driver.finishAnimations();
    ASSERT_TRUE(h.layerOpen(TLayer::EndLayer));
    ASSERT_TRUE(Game::uiMgr->isLayerWaiting(TLayer::ChooseLayer));

    h.tap(kUi + "EndLayer/Get");
    ASSERT_NO_FATAL_FAILURE(expectNoChoiceOnTheMainScreen());
    EXPECT_GT(engine::Engine::instance().time().timeScale(), 0.0f);
}

TEST_F(BattleViewTest, TheHudFollowsTheWaveAndTheHerosTimedAbilities) {
    h.startBattle(eGameType::stage);
    Game::dataMgr->isHeroInvincible = true;
    const std::string hud = "Root/GameScene/HUD/";
    // The wave tip shows at the wave's start and its animation's end hides it.
    EXPECT_TRUE(h.driver.active(hud + "Tip").value_or(false));
    EXPECT_EQ(h.driver.text(hud + "Tip/Text"), "第 1 波到来！");
    h.driver.finishAnimations();
    EXPECT_FALSE(h.driver.active(hud + "Tip").value_or(true));

    ASSERT_TRUE(h.runUntil([&] { return h.scene().wavePhase() == GameScene::WavePhase::fighting; }, 400));
    const auto bar = [&] { return h.driver.find(hud + "Wave/Fill")->transform().localScale().x; };
    const std::size_t n = h.run().waveData->monsterList.size();
    ASSERT_GT(n, 1u);
    ASSERT_TRUE(h.runUntil([&] { return h.scene().monsterList.size() < n; }, 60 * 30, [&] { h.weakenMonsters(); }));
    EXPECT_FLOAT_EQ(bar(), static_cast<float>(n - h.scene().monsterList.size()) / static_cast<float>(n));

    // A ball's 10 s buff: its icon drains and goes with the buff.
    const std::size_t before = h.scene().infoMod->abilityList.size();
    h.hero().addBattleAbility(100);
    ASSERT_EQ(h.driver.childNames(hud + "Abilities", true).size(), before + 1);
    const std::string icon = hud + "Abilities/" + TUnit::AbilityIconUnit + "_" + std::to_string(before) + "/";
    const AbilityDataPtr buff = h.scene().infoMod->abilityList.back()->data;
    EXPECT_EQ(h.driver.sprite(icon + "Icon"), "abilityIcon_104");
    EXPECT_NEAR(h.driver.fill(icon + "Bar").value_or(0), 1.0f, 0.02f);
    h.driver.steps(300);
    EXPECT_NEAR(h.driver.fill(icon + "Bar").value_or(0), 0.5f, 0.02f);
    h.runUntil([] { return false; }, 310, [&] { h.playOn(); });
    for (const auto& shown : h.scene().infoMod->abilityList) EXPECT_NE(shown->data, buff);
}

TEST_F(BattleViewTest, TheBossBarFollowsItsHitsAndTheResultGrowsARowPerSixItems) {
    h.startBattle(eGameType::stage);
    const std::string hud = "Root/GameScene/HUD/";
    EXPECT_FALSE(h.driver.active(hud + "Boss").value_or(true));  // every wave of the tables is of monsters
    Game::evnetMgr->sendEvent(EEvent::bossHpChange, BaseData::createFloat(0.4f));
    EXPECT_FLOAT_EQ(h.driver.find(hud + "Boss/Fill")->transform().localScale().x, 0.4f);

    const std::string rewards = kUi + "EndLayer/Rewards";
    for (auto [count, height] : std::vector<std::pair<int, float>>{{7, 197}, {12, 197}, {13, 293}, {1, 101}}) {
        std::vector<ItemDataPtr> items;
        for (int i = 0; i < count; ++i) items.push_back(ItemData::createRes(1, 10 + i));
        auto reward = RewardData::create("你通过了第 1 章！", items);
        reward->bValue = true;
        Game::uiMgr->openLayer(TLayer::EndLayer, 1, reward);
        EXPECT_EQ(h.driver.childNames(rewards, true).size(), static_cast<std::size_t>(count));
        EXPECT_FLOAT_EQ(h.driver.find(rewards)->getComponent<engine::UiRect>()->size.y, height) << count;
        Game::uiMgr->closeLayer(TLayer::EndLayer);
        EXPECT_TRUE(h.driver.childNames(rewards, true).empty());
    }
}
