/*
 * Drives the game's start-up headless, from the root through the logo and loading scenes to the
 * main scene or the first battle, and checks what the run leaves behind: the current scene, log
 * lines, sent records, save counts and UI state. A test builds a ShellHarness, spawns the root and
 * advances frames by hand; the managers are reached through the static Game members once a step
 * has run. The settings, the environment and the log belong to the process, not to a harness, so
 * tests set them before the shell starts and some put them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <unistd.h>

#include "support/ShellHarness.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/res/ResMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TEnter.h"
#include "app/tags/TLayer.h"
#include "app/tags/TScene.h"
#include "app/timer/TimerComponent.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/store/SqliteSaveStore.h"
#include "platform/CSJHelper.h"
#include "platform/LogMgr.h"
#include "platform/SDKMgr.h"
#include "platform/TapTapHelper.h"

#include <SDL_keycode.h>

using engine::LoadMode;
using engine::LogKind;
using engine::testing::DriverOptions;

namespace {

// The names of the enter records sent so far, in sending order. The cast gives null for a record
// of another type, which is skipped, so unrelated reports don't disturb an exact comparison of the
// list.
std::vector<std::string> enterSteps() {
    std::vector<std::string> steps;
    for (const auto& record : Game::logMgr->sent())
        if (auto enter = std::dynamic_pointer_cast<LogEnterGameData>(record)) steps.push_back(enter->enterState);
    return steps;
}

// Puts the scene templates in the loader's cache first, so that only the preload waits.
void cacheScenes(engine::testing::Driver& d) {
    // Immediate mode finishes a load inside the call, so the callbacks can be empty: only the
    // cached template is wanted. Manual mode afterwards holds back later loads until
    // completePending.
    d.loader().setMode(LoadMode::Immediate);
    for (const auto& tag : TScene::all()) d.loader().loadTemplate(tag, [](auto) {});
    d.loader().setMode(LoadMode::Manual);
}

}  // namespace

TEST(StartupTest, OffThePublishersChannelTheLoginRunsAtOnceAfterThePreloadAndTheMainSceneFollows) {
    ShellHarness h;
    auto& d = h.driver;
    cacheScenes(d);
    Root& root = h.spawnRoot();
    root.pubChannel = EPubChannel::JiuYou;
    d.step();
    ASSERT_NE(Game::dataMgr, nullptr);
    // A player with a count above zero goes to the main scene after the login; with zero the login
    // leads into battle. It has to be set before the preload ends, because the login follows in
    // that same frame.
    Game::dataMgr->nativeData->advCount = 3;
    EXPECT_EQ(h.currentScene(), TScene::LogoScene);

    // The logo stands for one second of game time, then asks for the loading scene.
    const float logoStart = d.engine().time().time();
    ASSERT_TRUE(d.runUntil([&] { return Game::sceneMgr->toTag == TScene::LoadScene; }, 120));
    // The wait is seen only at frame ends, so it may be off by one frame of 1/60 second; the last
    // term absorbs float rounding.
    EXPECT_NEAR(d.engine().time().time() - logoStart, 1.0f, 1.0f / 60.0f + 1e-4f);
    ASSERT_TRUE(d.runUntil([&] { return h.currentScene() == TScene::LoadScene; }, 60));
    // The state comes back as an optional, so comparing with false also fails when the object
    // doesn't exist at all.
    EXPECT_EQ(d.active("Root/defImgObj"), false);

    // While the preload is out the bar shows its share and nothing logs in.
    d.steps(2);
    // The scenes were cached and the rest is held by manual mode, so the share stays strictly
    // between 0 and 1 and the bar can be compared with it exactly.
    const float progress = Game::resMgr->GetLoadingProcess();
    EXPECT_GT(progress, 0.0f);
    EXPECT_LT(progress, 1.0f);
    EXPECT_FLOAT_EQ(*d.fill("Root/LoadScene/LoadingBox/LoadingBar"), progress);
    EXPECT_EQ(d.active("Root/LoadScene/LoadingBox"), true);
    EXPECT_EQ(d.active("Root/LoadScene/LoginBtn"), false);
    EXPECT_EQ(d.active("Root/LoadScene/NoticeBtn"), false);
    EXPECT_EQ(enterSteps(), (std::vector<std::string>{TEnter::enterLoadScene}));

    d.loader().completePending();
    // One frame is enough for the scene to see the finished preload, log the player in and ask for
    // the main scene, without the login button ever being shown.
    d.step();
    EXPECT_TRUE(Game::resMgr->isPreLoadFinish);
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::MainScene);
    EXPECT_EQ(enterSteps(), (std::vector<std::string>{TEnter::enterLoadScene, TEnter::loadResFinish}));
    EXPECT_EQ(d.active("Root/LoadScene/LoginBtn"), false);
    // The tag alone is not enough: the wait also covers the end of the switch, because the checks
    // below expect the loading scene to be gone.
    ASSERT_TRUE(d.runUntil([&] { return h.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 120));
    EXPECT_EQ(Game::sceneMgr->lastTag, TScene::LoadScene);
    EXPECT_EQ(d.find("Root/LoadScene"), nullptr);
    EXPECT_TRUE(h.oneShots().empty());
    // The message after << is built only when the check fails, that is when at least one error
    // exists, so front() is not called on an empty list.
    EXPECT_EQ(engine::Log::count(LogKind::Error), 0u) << logged(LogKind::Error).front();
}

// The counterpart of the test above: here the finished preload only shows the button, and the
// login waits for the tap. The count of 0 marks a new player, and the login raises it to 1 and
// picks the battle instead of the main scene.
TEST(StartupTest, OnThePublishersChannelTheLoginButtonLogsInAndANewPlayerGoesStraightIntoBattle) {
    setenv("GH_TAP_CLIENT_TOKEN", "stand-in-token", 1);
    engine::settings().set("tapClientId", "standinclient00001");
    ShellHarness h;
    auto& d = h.driver;
    h.spawnRoot();
    ASSERT_TRUE(d.runUntil([&] { return d.active("Root/LoadScene/LoginBtn") == true; }, 240));
    EXPECT_EQ(d.active("Root/LoadScene/LoadingBox"), false);
    EXPECT_EQ(d.active("Root/LoadScene/NoticeBtn"), true);
    EXPECT_EQ(d.active("Root/LoadScene/NoticeBtn/RedPoint"), false);
    // Half a second of idle frames gives an unwanted automatic login the time to show itself.
    d.steps(30);
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::LoadScene) << "no login before the tap";
    ASSERT_EQ(Game::dataMgr->nativeData->advCount, 0);

    auto tapped = d.click("Root/LoadScene/LoginBtn");
    ASSERT_TRUE(tapped) << tapped.error;
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::GameScene);
    EXPECT_EQ(Game::dataMgr->nativeData->advCount, 1);
    EXPECT_EQ(h.oneShots(), (std::vector<std::string>{TAudio::ui_button}));
    ASSERT_TRUE(d.runUntil([&] { return h.currentScene() == TScene::GameScene && !Game::sceneMgr->switching(); }, 120));

    // The loading scene stopped listening when it asked to leave.
    Game::evnetMgr->sendEvent(EEvent::loginFinish);
    // A listener left over from the loading scene would answer this second event with another
    // scene change, and the journal would then hold a second battle start.
    d.steps(30);
    EXPECT_EQ(std::count(StandInScene::journal.begin(), StandInScene::journal.end(), "GameScene init"), 1);
    EXPECT_EQ(engine::Log::count(LogKind::Error), 0u) << logged(LogKind::Error).front();
}

TEST(StartupTest, GameInitMakesTheManagersInTheStartUpOrderAndOpensTheLogoLast) {
    ShellHarness h;
    Root& root = h.spawnRoot();
    // These three are read before the first step, so they prove what spawning the root does by
    // itself; the managers' lines are read after it.
    EXPECT_EQ(h.driver.active("Root/globalMask"), false);
    EXPECT_EQ(h.driver.engine().time().targetFrameRate(), 60);
    EXPECT_TRUE(h.driver.device().hapticsEnabled());
    h.driver.step();
    std::vector<std::string> order;
    // The prefix is 11 characters long, so substr(11) leaves just the text after it, such as
    // "EventMgr ready".
    for (const auto& line : logged(LogKind::Log))
        if (line.starts_with("Game.init: ")) order.push_back(line.substr(11));
    EXPECT_EQ(order, (std::vector<std::string>{"EventMgr ready", "NetMgr ready", "DataMgr ready", "LogMgr ready",
                                               "ResMgr ready", "AudioMgr ready", "SceneMgr ready", "UnitMgr ready",
                                               "GameMgr ready", "PlatMgr ready", "UIMgr ready", "SDKMgr ready"}));
    EXPECT_EQ(Game::root.get(), &root);
    EXPECT_EQ(Game::timer.get(), root.object().getComponent<TimerComponent>());
    EXPECT_EQ(Game::sceneMgr->toTag, TScene::LogoScene);
    EXPECT_NE(h.driver.find("PoolRoot"), nullptr);
}

// The root keeps one flag for the whole run, set by the first error. The first half raises it
// before the managers exist, which uses up the only report; the second half raises it when the
// sender is ready.
TEST(StartupTest, TheFirstErrorOrExceptionOfARunIsReportedOnceAndOnlyOnceTheSenderCanSend) {
    {
        ShellHarness h;
        Root& root = h.spawnRoot();
        engine::Log::error("too early");
        EXPECT_TRUE(root.isError);
        h.driver.step();
        engine::Log::error("later");
        // Neither error is reported: the first came when nothing could send it, and the second
        // found the flag already set.
        for (const auto& record : Game::logMgr->sent()) EXPECT_FALSE(std::dynamic_pointer_cast<LogErrorData>(record));
    }
    // A fresh harness and root start with the flag down; the block above has ended the previous
    // run first.
    ShellHarness h;
    Root& root = h.spawnRoot();
    root.pubChannel = EPubChannel::JiuYou;
    h.driver.step();
    ASSERT_FALSE(root.isError);
    // Warnings, assertions and plain lines must leave the flag alone, or they would use up the
    // report meant for a real failure.
    engine::Log::warning("a warning");
    engine::Log::write(LogKind::Assert, "an assertion");
    engine::Log::info("a line");
    EXPECT_FALSE(root.isError);
    engine::Log::exception("boom", "at Shop.onBuy");
    engine::Log::error("second");
    std::vector<std::string> reports;
    for (const auto& record : Game::logMgr->sent())
        if (auto error = std::dynamic_pointer_cast<LogErrorData>(record)) {
            EXPECT_EQ(error->event_, "errorInfo");
            reports.push_back(error->errorInfo);
        }
    // The exception is reported with its stack, and the error after it adds nothing.
    EXPECT_EQ(reports, (std::vector<std::string>{" LogError:boomstackTrace: at Shop.onBuy"}));
    auto lines = logged(LogKind::Log);
    // The report is also written to the log as a plain line, not as an error, and just once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " LogError:boomstackTrace: at Shop.onBuy"), 1);
}

// The report arrives on a foreign thread, which may only leave a mark; the completion runs in the
// next frame, on the thread that steps the game. The ad channel in force then decides which
// helper's callback is called.
TEST(StartupTest, AdReportsFromAnotherThreadGiveOneCompletionOnTheNextFrameOfADevice) {
    ShellHarness h(DriverOptions{.platform = engine::Platform::Android});
    Root& root = h.spawnRoot();
    root.adsChannel = EAdsChannel::CSJ;
    h.driver.step();
    int csj = 0, tap = 0;
    Game::sdkMgr->CsjHelper->adCompleteCB = [&] { ++csj; };
    Game::sdkMgr->TapTapHelper->adCompleteCB = [&] { ++tap; };
    auto reportFromSdkThread = [&](std::vector<bool> rewards) {
        std::thread sdk([&] {
            for (bool reward : rewards) root.onRewardedVideoAdPlayClosed(42, reward);
        });
        // Joining here makes the test repeatable: the reports are all in before the next check or
        // step. A count still at 0 after it shows that the callback didn't run on the reporting
        // thread.
        sdk.join();
    };

    // A report without reward never clears a pending one.
    reportFromSdkThread({true, true, false});
    EXPECT_EQ(csj, 0);
    h.driver.step();
    // Two rewarded reports before one frame merge into a single completion.
    EXPECT_EQ(csj, 1);
    EXPECT_EQ(tap, 0);
    // The callback is emptied once it has run, which is why a late report has nothing left to
    // call.
    EXPECT_FALSE(Game::sdkMgr->CsjHelper->adCompleteCB);
    // A stray report once the completion has run grants nothing again.
    reportFromSdkThread({true});
    h.driver.steps(2);
    EXPECT_EQ(csj, 1);

    root.adsChannel = EAdsChannel::Tap;
    // The callback is armed again on purpose: a count that stays at 1 then proves the channel's
    // choice and not an empty callback.
    Game::sdkMgr->CsjHelper->adCompleteCB = [&] { ++csj; };
    reportFromSdkThread({true});
    h.driver.step();
    EXPECT_EQ(tap, 1);
    EXPECT_EQ(csj, 1);
    auto lines = logged(LogKind::Log);
    // Each report leaves a line with its thread number, rewarded or not: 3 + 1 + 1 = 5.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "当前广告Thread:42"), 5);
}

TEST(StartupTest, AnEditorRunNeverTakesTheAdFlag) {
    ShellHarness h;
    Root& root = h.spawnRoot();
    h.driver.step();
    int csj = 0;
    Game::sdkMgr->CsjHelper->adCompleteCB = [&] { ++csj; };
    root.onRewardedVideoAdPlayClosed(1, true);
    // Several frames are run, so a hand-off that was merely late would be caught too.
    h.driver.steps(3);
    EXPECT_EQ(csj, 0);
}

TEST(StartupTest, TheRecordIsSavedOnceAtTheEndOfAFrameThatChangedItAndNeverOtherwise) {
    ShellHarness h;
    Root& root = h.spawnRoot();
    h.driver.step();
    h.driver.step();
    // Counted after two frames, so that a save made by the start-up itself isn't taken for one of
    // the changes below.
    const int before = root.savesWritten();
    NativeData& record = *Game::dataMgr->nativeData;
    // Three changes in one frame, two of them to the same volume, must cost one write: a setter
    // only marks the record, and the end of the frame writes it and lowers the mark.
    record.setEffectValume(0.5f);
    record.setMusicVolume(0.25f);
    record.setEffectValume(0.75f);
    h.driver.step();
    EXPECT_EQ(root.savesWritten(), before + 1);
    EXPECT_FALSE(NativeData::isSave);
    h.driver.steps(3);
    EXPECT_EQ(root.savesWritten(), before + 1);

    // A change made by a timer is still written in the frame it was made.
    auto timer = Game::timer->NextFrame([&] { record.setMusicVolume(0.5f); });
    // The timer does nothing until launched. Its callback runs inside the step, so the save has to
    // come after the timers in the frame; otherwise the mark would still be up here.
    timer->Launch();
    h.driver.step();
    EXPECT_EQ(root.savesWritten(), before + 2);
    EXPECT_FALSE(NativeData::isSave);
}

TEST(StartupTest, KeyPTogglesTheDeveloperPanelInEditorRunsOnly) {
    // Each platform gets its own harness, so the Android pass can't find a panel made by the
    // editor pass.
    for (auto platform : {engine::Platform::Editor, engine::Platform::Android}) {
        SCOPED_TRACE(platform == engine::Platform::Editor ? "editor" : "android");
        ShellHarness h(DriverOptions{.platform = platform});
        // The panel's template is a bare layer registered by the test; it must be in the catalogue
        // before the key asks for it.
        h.driver.catalogue().addTemplate(TLayer::DebugLayer, {{"components", {{{"type", "BaseLayer"}}}}});
        Root& root = h.spawnRoot();
        root.pubChannel = EPubChannel::JiuYou;
        ASSERT_TRUE(h.driver.runUntil([] { return Game::resMgr && Game::resMgr->isPreLoadFinish; }, 10));
        h.driver.pressKey(SDLK_p);
        const bool editor = platform == engine::Platform::Editor;
        EXPECT_EQ(Game::uiMgr->checkActiveLayer(TLayer::DebugLayer), editor);
        h.driver.pressKey(SDLK_p);
        EXPECT_FALSE(Game::uiMgr->checkActiveLayer(TLayer::DebugLayer));
        // The second press closes the panel but keeps the layer object, so it can still be looked
        // up in the editor; on Android it was never made.
        EXPECT_EQ(Game::uiMgr->getLayer(TLayer::DebugLayer) != nullptr, editor);
    }
}

TEST(StartupTest, APTypedIntoAFieldIsTheFieldsLetterNotTheDeveloperPanel) {
    ShellHarness h(DriverOptions{.platform = engine::Platform::Editor});
    h.driver.catalogue().addTemplate(TLayer::DebugLayer, {{"components", {{{"type", "BaseLayer"}}}}});
    h.spawnRoot();
    ASSERT_TRUE(h.driver.runUntil([] { return Game::resMgr && Game::resMgr->isPreLoadFinish; }, 10));
    Game::uiMgr->openLayer(TLayer::GiftExchangeLayer, 2, nullptr);
    h.driver.finishAnimations();
    const std::string field = "Root/UIRoot/GiftExchangeLayer/Board/CodeInput";
    // Typing through the driver leaves the field with the focus, which is what the following raw
    // key needs.
    ASSERT_TRUE(h.driver.type(field, "PO"));
    // A key typed as SDL reports it: the key going down, then its text.
    h.driver.input().pushKey(SDLK_p, true);
    h.driver.input().pushKey(SDLK_p, false);
    h.driver.input().pushText("P");
    // The key and its text are handled in the same frame, so the panel's shortcut has to notice
    // the focused field right then. The text goes from "PO" to "POP".
    h.driver.step();
    EXPECT_FALSE(Game::uiMgr->checkActiveLayer(TLayer::DebugLayer));
    EXPECT_EQ(h.driver.text(field), "POP");
}

TEST(StartupTest, OnThePublishersChannelUnseenNewsShowsTheRedPointAndOpensTheBoardByItself) {
    setenv("GH_TAP_CLIENT_TOKEN", "stand-in-token", 1);
    auto& settings = engine::settings();
    settings.set("tapClientId", "standinclient00001");
    settings.set("sdkNoticeHasNews", true);
    settings.set("sdkNoticePanel", "later:1 ok");
    // Manual loading keeps the preload unfinished, which shows that the news and its board don't
    // wait for it.
    ShellHarness h(DriverOptions{.loadMode = LoadMode::Manual});
    auto& d = h.driver;
    cacheScenes(d);
    h.spawnRoot();
    ASSERT_TRUE(d.runUntil([&] { return h.currentScene() == TScene::LoadScene; }, 180));
    EXPECT_FALSE(Game::resMgr->isPreLoadFinish);
    EXPECT_EQ(d.active("Root/LoadScene/NoticeBtn/RedPoint"), true);
    EXPECT_TRUE(Game::sdkMgr->publisherSdk().noticePanelOpen() == false);
    // The board is still closed on arrival and opens by itself within these frames, which also
    // clears the red point.
    d.steps(61);
    EXPECT_TRUE(Game::sdkMgr->publisherSdk().noticePanelOpen());
    EXPECT_EQ(d.active("Root/LoadScene/NoticeBtn/RedPoint"), false);
    // Closed first, so that the open board checked below can only come from the button.
    Game::sdkMgr->publisherSdk().closeNoticePanel();

    // The button opens the board again.
    auto tapped = d.click("Root/LoadScene/NoticeBtn");
    ASSERT_TRUE(tapped) << tapped.error;
    d.steps(61);
    EXPECT_TRUE(Game::sdkMgr->publisherSdk().noticePanelOpen());
    EXPECT_EQ(engine::Log::count(LogKind::Error), 0u) << logged(LogKind::Error).front();
    // The settings outlive the test, so the news is switched off again for the tests that follow.
    settings.set("sdkNoticeHasNews", false);
    settings.set("sdkNoticePanel", "now ok");
}

TEST(StartupTest, WithAManagerMissingTheFramesGoOnTheGapIsLoggedOnceAndTheRecordIsStillSaved) {
    ShellHarness h;
    Root& root = h.spawnRoot();
    h.driver.step();
    const int before = root.savesWritten();
    Game::uiMgr.reset();  // as if Game::init had stopped before it
    // Start-up lines are dropped, so the count below holds only what the missing manager causes.
    engine::Log::clearEntries();
    Game::dataMgr->nativeData->setEffectValume(0.5f);
    h.driver.steps(5);
    auto errors = logged(LogKind::Error);
    // Five frames ran with the gap, yet one line is expected: the gap is logged when first met,
    // not per frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("did not finish starting"), std::string::npos);
    EXPECT_EQ(root.savesWritten(), before + 1);
}

// Names are matched to enum members when the root is spawned, so the settings come first. A name
// that matches no member leaves the value as it was and gives the single warning counted below.
TEST(StartupTest, TheSettingsOverrideTheRootsConfigurationByMemberName) {
    auto& settings = engine::settings();
    settings.set("pubChannel", "HaoYou");
    settings.set("adsChannel", "Tap");
    settings.set("antiDictType", "Cheerful");
    settings.set("simulateLogin", true);
    {
        ShellHarness h;
        Root& root = h.spawnRoot();
        EXPECT_EQ(root.pubChannel, EPubChannel::HaoYou);
        EXPECT_EQ(root.adsChannel, EAdsChannel::Tap);
        EXPECT_EQ(root.antiDictType, EAntiAddictType::TapTap) << "an unknown name keeps the template's value";
        EXPECT_TRUE(root.simulateLogin);
        EXPECT_EQ(logged(LogKind::Warning).size(), 1u);
    }
    // The template's own values, for the tests that follow in this process.
    settings.set("pubChannel", "TapTap");
    settings.set("adsChannel", "CSJ");
    settings.set("antiDictType", "TapTap");
    settings.set("simulateLogin", false);
}

TEST(StartupTest, TheRootRunsTheStartUpsStepsInTheGamesOrderAndTheSoundTakesTheStoredVolumes) {
    ShellHarness h;
    {
        // A returning player's record with the sound turned down, in the folder the game opens.
        auto opened = engine::SqliteSaveStore::openFromSettings(engine::settings());
        // The store lives only in this block. It must be closed before the root starts, because
        // the game opens the same folder and stops if it is in use.
        ASSERT_TRUE(opened.store) << opened.error;
        ASSERT_TRUE(opened.store->save(NativeData::kSaveKey, R"({"effectVolume":0.25,"musicVolume":0.5})").ok());
    }
    Root& root = h.spawnRoot();
    h.driver.step();
    std::vector<std::string> frame, end;
    for (const auto& step : root.frameSteps()) frame.push_back(step.name);
    for (const auto& step : root.endOfFrameSteps()) end.push_back(step.name);
    // The order is part of the contract: adding or moving a start-up step means changing this list
    // as well.
    EXPECT_EQ(frame, (std::vector<std::string>{"developer panel key", "power regeneration", "shop crystal clock", "ad hand-off"}));
    EXPECT_EQ(end, (std::vector<std::string>{"save record"}));
    ASSERT_FLOAT_EQ(Game::dataMgr->nativeData->effectVolume, 0.25f);
    // Equal values here show that the sound manager took its volumes from the loaded record and
    // not from its defaults.
    EXPECT_FLOAT_EQ(Game::audioMgr->effectVolume, 0.25f);
    EXPECT_FLOAT_EQ(Game::audioMgr->musicVolume, 0.5f);
    // The end of the run takes the start-up's hooks away with the managers.
    Game::shutdown();
    EXPECT_TRUE(root.frameSteps().empty());
    EXPECT_TRUE(root.endOfFrameSteps().empty());
    EXPECT_FALSE(root.errorReporter);
}

// A second copy started on a save folder in use stops with the reason on standard error, once:
// not again as a log line and again as the run's first-error report.
TEST(StartupTest, ASecondCopyOnTheSameSaveFolderSaysWhyItStopsOnce) {
    ShellHarness h;
    const std::string dir = engine::settings().getString("saveDir");
    auto first = engine::SqliteSaveStore::open(dir);
    ASSERT_TRUE(first.store) << first.error;
    const auto err = std::filesystem::temp_directory_path() / ("gh-second-copy-" + std::to_string(::getpid()) + ".txt");
    // The start runs in a child process, so its exit doesn't end the test while this one keeps the
    // store open. Standard error goes to a file there, hence the empty pattern; the text is read
    // from the file afterwards. Exit code 99 means the redirect failed, and 0 that the start went
    // on despite the used folder.
    EXPECT_EXIT(
        {
            // As the game runs: the log echoes to standard error, which is kept here.
            engine::Log::setEcho(true);
            std::FILE* out = std::fopen(err.c_str(), "w");
            if (!out || ::dup2(::fileno(out), STDERR_FILENO) < 0) std::_Exit(99);
            h.spawnRoot();
            h.driver.step();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(DataMgr::kExitSaveInUse), "");
    std::ifstream in(err);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string reason = "another copy of the game is already using the save folder '" + dir + "'";
    std::size_t times = 0;
    // The search resumes one character after each hit, so a reason repeated by the log's echo or
    // by the error report would be counted.
    for (auto at = said.find(reason); at != std::string::npos; at = said.find(reason, at + 1)) ++times;
    EXPECT_EQ(times, 1u) << said;
    // The message must also name the option that gives the second copy a folder of its own.
    EXPECT_NE(said.find("--saveDir"), std::string::npos) << said;
    first.store.reset();
    std::filesystem::remove(err);
}
