/*
 * Tests the developer's panel: its buttons and switches in an editor run, and the setting that
 * guards it on devices. The editor tests use the main screen fixture and open the panel with the
 * key P. The device tests build their own harness, walk it through loading and login to the main
 * screen, and ask the layer manager for the panel directly.
 */
#include "MainScreenFixture.h"

#include <SDL_keycode.h>

#include "app/res/ResMgr.h"
#include "app/tags/TLayer.h"
#include "app/ui/DebugPanelGate.h"
#include "engine/settings/Settings.h"
#include "data/tables/TConstant.h"
#include "data/tables/progress/EMaterialType.h"
#include "engine/ui/Toggle.h"

using namespace screentest;

namespace {

const std::string kOps = kUi + "DebugLayer/Ops/";

class DebugLayerTest : public MainScreenFixture {
protected:
    void openPanel() {
        d.pressKey(SDLK_p);
        ASSERT_TRUE(layerOpen(TLayer::DebugLayer));
        // Lets the layer finish opening before the first button is pressed.
        settle();
    }
    void press(const std::string& op) { tap(kOps + op); }
};

// A device run (a publisher channel whose login is answered at once) taken to the main screen,
// as a returning player: a new player's first run goes straight to a battle.
std::unique_ptr<ShellHarness> mainScreenOn(engine::Platform platform) {
    auto h = std::make_unique<ShellHarness>(
        engine::testing::DriverOptions{.loadMode = engine::LoadMode::Immediate, .platform = platform},
        HarnessScenes{.realMainScene = true});
    Root& root = h->spawnRoot();
    // The channel is set before the first step.
    root.pubChannel = EPubChannel::JiuYou;
    // The managers reached through Game below are used only after this step has let the root run.
    h->driver.step();
    // A count above 0 marks the returning player, who gets the main screen instead of a first
    // battle.
    Game::dataMgr->nativeData->advCount = 1;
    // The login may only be answered once the load scene is up and preloading is done. If either
    // wait runs out, the result is null, which the callers check.
    if (!h->driver.runUntil([&] { return h->currentScene() == TScene::LoadScene && Game::resMgr->isPreLoadFinish; }, 600))
        return nullptr;
    Game::evnetMgr->sendEvent(EEvent::loginFinish);  // the device's login, answered
    if (!h->driver.runUntil([&] { return h->currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 600))
        return nullptr;
    h->driver.steps(30);
    return h;
}

}  // namespace

TEST_F(DebugLayerTest, KeyPTogglesThePanelInEditorRunsAndItsButtonsGrant) {
    enterMain([](NativeData& r) {
        // The start values sit near the limits: 88 + 10 gives 98 power, chapter 23 has one step
        // left to 24, and floor 295 + 10 would be 305 but stops at 300.
        r.powerNum = 88;
        reached(r, 23);
        r.towerFloor = 295;
    });
    openPanel();
    // Later siblings are drawn over earlier ones, so the last place means on top.
    EXPECT_EQ(Game::uiMgr->getLayer(TLayer::DebugLayer)->object().siblingIndex(),
              d.find("Root/UIRoot")->childCount() - 1) << "on top of everything";

    press("onCrystalButtonClicked");
    press("onSoulButtonClicked");
    press("onExpButtonClicked");
    press("onPowerButtonClicked");
    EXPECT_EQ(rec().goldNum, 100000);
    EXPECT_EQ(rec().crystalNum, 10000);
    EXPECT_GT(rec().playerLevel, 1);
    EXPECT_EQ(rec().powerNum, 98) << "also above the cap";
    EXPECT_EQ(text(kMain + "Top/Gold/Text"), "100000");

    press("onScrollButtonClicked");
    // Every material gets 1000 except the skill orbs, which the button leaves at 0.
    for (const auto& row : TableData::TMaterialArr)
        EXPECT_EQ(Game::dataMgr->modRoleData->getBagMaterialNum(row.id),
                  row.type == static_cast<int>(EMaterialType::skillOrb) ? 0 : 1000) << row.id;

    // The size is copied before the presses, because the list itself grows.
    const auto pieces = Game::dataMgr->modRoleData->equipBagList.size();
    press("onEquipButtonClicked");
    press("onRedEquipButtonClicked");
    const auto& bag = Game::dataMgr->modRoleData->equipBagList;
    ASSERT_EQ(bag.size(), pieces + 2);
    // Pieces are appended in the order of the presses: quality 1 first, then the red one with 6.
    EXPECT_EQ(bag[bag.size() - 2]->quality, 1);
    EXPECT_EQ(bag.back()->quality, 6);

    // Chapters stop at 24 (the reward of the chapter left behind counts as granted), floors at 300.
    press("unlockButtonClicked");
    // The second press finds chapter 24 already reached and must change nothing.
    press("unlockButtonClicked");
    EXPECT_EQ(rec().maxStage, 24);
    EXPECT_EQ(rec().rewardStage, 24);
    press("towerTenButtonClicked");
    EXPECT_EQ(rec().towerFloor, TConstant::challengeTowerMaxFloor);

    const int year = rec().dateList.at(0);
    press("onBackOneYearClicked");
    EXPECT_EQ(rec().dateList.at(0), year - 1);

    d.pressKey(SDLK_p);
    EXPECT_FALSE(layerOpen(TLayer::DebugLayer));
}

TEST_F(DebugLayerTest, TheSwitchesSetTheDevelopersFlagsAndTheSpeed) {
    enterMain();
    openPanel();
    for (const char* name : {"HeroSwitch", "MonsterSwitch", "SpeedSwitch"}) {
        auto on = d.setToggle(kOps + name, true);
        ASSERT_TRUE(on) << on.error;
    }
    EXPECT_TRUE(Game::dataMgr->isHeroInvincible);
    EXPECT_TRUE(Game::dataMgr->isMonsterInvincible);
    EXPECT_TRUE(Game::dataMgr->superSpeed);
    // The switch has to reach the engine's clock as well as the flag, here and when it is turned
    // off.
    EXPECT_FLOAT_EQ(d.engine().time().timeScale(), 5.0f);
    auto off = d.setToggle(kOps + "SpeedSwitch", false);
    ASSERT_TRUE(off) << off.error;
    EXPECT_FALSE(Game::dataMgr->superSpeed);
    EXPECT_FLOAT_EQ(d.engine().time().timeScale(), 1.0f);
}

TEST_F(DebugLayerTest, ItsTestVideoIsGrantedAtOnceInEditorRuns) {
    enterMain();
    openPanel();
    press("OnPlayAdTest");
    // Checked with no waiting, so the grant has to happen by the time the press returns.
    EXPECT_EQ(rec().goldNum, 100000);
}

// On a device the panel stays shut unless the setting debugPanel is on; with it, a direct request
// (the pause layer's debug button) opens it, while the key P stays an editor run's.
TEST(DebugLayerOnDevices, OpensOnlyWithTheSettingDebugPanel) {
    // The setting is shared by the whole process. A destructor puts it back even when an ASSERT
    // leaves the test early.
    struct ResetSetting {
        ~ResetSetting() { engine::settings().set("debugPanel", false); }
    } reset;
    for (bool setting : {false, true}) {
        SCOPED_TRACE(setting ? "debugPanel on" : "debugPanel off");
        // Set before the harness is built, so the whole run sees the value.
        engine::settings().set("debugPanel", setting);
        auto h = mainScreenOn(engine::Platform::Android);
        ASSERT_TRUE(h);
        // The key has to do nothing on a device, whichever way the setting stands.
        h->driver.pressKey(SDLK_p);
        EXPECT_FALSE(Game::uiMgr->checkActiveLayer(TLayer::DebugLayer));
        Game::uiMgr->openLayer(TLayer::DebugLayer, 2, nullptr);
        EXPECT_EQ(Game::uiMgr->checkActiveLayer(TLayer::DebugLayer), setting);
        EXPECT_EQ(DebugPanelGate::allowed(), setting);
        // Opening the panel grants nothing by itself.
        EXPECT_EQ(Game::dataMgr->nativeData->goldNum, 0);
    }
}

// The panel's test video names no iPhone slot; on an iPhone it plays the Android one rather than
// failing to load.
TEST(DebugLayerOnDevices, ItsTestVideoPlaysAndGrantsOnAnIphone) {
    // Puts back both settings on every way out of the test, including a failed ASSERT.
    struct ResetSettings {
        ~ResetSettings() {
            engine::settings().set("debugPanel", false);
            engine::settings().set("pangleAndroidSlotId", "");
        }
    } reset;
    engine::settings().set("debugPanel", true);
    engine::settings().set("pangleAndroidSlotId", "100000001");
    auto h = mainScreenOn(engine::Platform::Ios);
    ASSERT_TRUE(h);
    Game::uiMgr->openLayer(TLayer::DebugLayer, 2, nullptr);
    ASSERT_TRUE(h->driver.runUntil([] { return Game::uiMgr->checkActiveLayer(TLayer::DebugLayer); }, 60));
    // The opening animation is brought to its end before the click.
    h->driver.finishAnimations();
    auto pressed = h->driver.click(kOps + "OnPlayAdTest");
    ASSERT_TRUE(pressed) << pressed.error;
    // Here the video takes time to load and play, unlike in an editor run, so the gold is awaited
    // for up to 1200 steps.
    EXPECT_TRUE(h->driver.runUntil([] { return Game::dataMgr->nativeData->goldNum == 100000; }, 1200));
}
