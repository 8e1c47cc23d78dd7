/*
 * Runs the SDK and platform managers inside a MiniShell and checks what their wrappers do with
 * answers that come at once, later, from another thread or as failures. The fixture bootstraps the
 * publisher SDK by hand; a test then scripts an SdkAnswer, calls the helper and steps the driver
 * so that the answer can arrive. The tests outside the fixture build their own shell, because the
 * platform, the settings and the environment have to be in place before the managers are made.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/event/EventMgr.h"
#include "app/tags/TPlat.h"
#include "engine/core/Engine.h"
#include "engine/settings/Settings.h"
#include "platform/AndroidPlat.h"
#include "platform/EditorPlat.h"
#include "platform/IosPlat.h"
#include "platform/PlatMgr.h"
#include "platform/SDKMgr.h"
#include "support/ShellHarness.h"

using engine::LogKind;
using engine::SdkAnswer;
using engine::testing::DriverOptions;

namespace {

class SdkWrappersTest : public ::testing::Test {
protected:
    SdkWrappersTest() {
        sdk = &shell.make(Game::sdkMgr);
        engine::PublisherBootstrapConfig config;
        config.clientId = "standinclient00001";
        config.clientToken = "stand-in-token";
        // Bootstrapping here keeps the fixture's tests independent of GH_TAP_CLIENT_TOKEN, without
        // which the manager leaves the SDK off.
        sdk->publisherSdk().bootstrap(config);
    }
    engine::PublisherSdk& publisher() { return sdk->publisherSdk(); }
    TapTapHelper& helper() { return *sdk->TapTapHelper; }

    MiniShell shell;
    // Not owned: it points at the manager that make() handed back by reference.
    SDKMgr* sdk = nullptr;
};

}  // namespace

TEST_F(SdkWrappersTest, ABadgeAnsweredOnAnSdkThreadReachesItsCallbackOnTheMainThreadInTheNextFrame) {
    publisher().noticeBadge = SdkAnswer::worker();
    publisher().hasNews = true;
    std::thread::id ranOn;
    int news = 0;
    helper().GetNoticeRedPoint([&] {
        ++news;
        ranOn = std::this_thread::get_id();
    });
    // Once the worker is joined its answer exists, so a count still at 0 shows that the callback
    // waits for a frame, not that the thread was slow.
    publisher().joinWorkers();
    EXPECT_EQ(news, 0);
    shell.driver().step();
    EXPECT_EQ(news, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    auto lines = logged(LogKind::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "有新的公告"), lines.end());

    // No news calls nothing.
    publisher().hasNews = false;
    // The check below follows without a step, so the answer has to come inside the call to prove
    // anything.
    publisher().noticeBadge = SdkAnswer::now();
    helper().GetNoticeRedPoint([&] { ++news; });
    EXPECT_EQ(news, 1);
}

TEST_F(SdkWrappersTest, AnAnswerForAWrapperThatIsGoneIsDropped) {
    publisher().noticeBadge = SdkAnswer::worker();
    publisher().hasNews = true;
    int news = 0;
    helper().GetNoticeRedPoint([&] { ++news; });
    publisher().joinWorkers();
    // The reset has to fall between the worker's answer and the next frame, which is when the
    // answer would be delivered. helper() dereferences this pointer, so it can't be used from here
    // on.
    sdk->TapTapHelper.reset();
    shell.driver().steps(2);
    EXPECT_EQ(news, 0);
}

TEST_F(SdkWrappersTest, NoticeBoardErrorsAreLoggedAsErrorsAndRunNoCallback) {
    publisher().noticeBadge = SdkAnswer::failing(7);
    // One failure uses the default timing and the other comes Later; two steps leave room for
    // both.
    publisher().noticePanel = SdkAnswer::failing(9, SdkAnswer::When::Later);
    int calls = 0;
    helper().GetNoticeRedPoint([&] { ++calls; });
    helper().OpenNoticePanel([&] { ++calls; });
    shell.driver().steps(2);
    EXPECT_EQ(calls, 0);
    // The whole list is compared, so the order counts and any further error fails the test. Each
    // entry is a prefix, the code and the SDK's message, as in 7 and its text.
    EXPECT_EQ(logged(LogKind::Error),
              (std::vector<std::string>{"GetNoticeRedPointFaild:7 notice board unavailable",
                                        "OpenNoticeFaild:9 notice board unavailable"}));
}

TEST_F(SdkWrappersTest, TheBoardOpensLaterOnTheMainThreadAndItsClosingIsLogged) {
    // Half a second has to lie between 20 and 40 driver steps, which holds for steps from 0.0125 s
    // up to 0.025 s. Another step length needs other counts below.
    publisher().noticePanel = SdkAnswer::later(0.5);
    int opened = 0;
    helper().OpenNoticePanel([&] { ++opened; });
    shell.driver().steps(20);
    EXPECT_EQ(opened, 0);
    shell.driver().steps(20);
    EXPECT_EQ(opened, 1);
    publisher().closeNoticePanel();
    auto lines = logged(LogKind::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "OpenNoticeSuccess"), lines.end());
    EXPECT_EQ(lines.back(), "NoticeClosed");
}

TEST(PlatMgrTest, ThePlatformObjectFollowsTheRunningPlatformAndTheEditorLogsInAtOnce) {
    struct Case {
        engine::Platform platform;
        std::string tag;
        bool editor;
    };
    for (const Case& c : {Case{engine::Platform::Editor, TPlat::editor, true}, Case{engine::Platform::Android, TPlat::android, false},
                          Case{engine::Platform::Ios, TPlat::ios, false}}) {
        SCOPED_TRACE(c.tag);
        // The platform is fixed when the shell is built, so each case needs a shell of its own.
        MiniShell shell(DriverOptions{.platform = c.platform});
        shell.make(Game::evnetMgr);
        PlatMgr& plat = shell.make(Game::platMgr);
        EXPECT_EQ(plat.platTag, c.tag);
        EXPECT_EQ(plat.channel, "TapTap");
        // The three casts together show that exactly one platform class was chosen for the case.
        EXPECT_EQ(dynamic_cast<EditorPlat*>(plat.plat.get()) != nullptr, c.editor);
        EXPECT_EQ(dynamic_cast<AndroidPlat*>(plat.plat.get()) != nullptr, c.platform == engine::Platform::Android);
        EXPECT_EQ(dynamic_cast<IosPlat*>(plat.plat.get()) != nullptr, c.platform == engine::Platform::Ios);
    }
}

TEST(PlatMgrTest, TheEditorLoginFinishesInsideTheCallUnlessTheLoginIsSimulated) {
    MiniShell shell;
    shell.make(Game::evnetMgr);
    PlatMgr& plat = shell.make(Game::platMgr);
    int finished = 0;
    Game::evnetMgr->addListener(EEvent::loginFinish, &plat, [&](const BaseDataPtr&) { ++finished; });
    // No driver step follows, so loginFinish has to be sent from within login() itself.
    plat.plat->login();
    EXPECT_EQ(finished, 1);
    // With the login simulated, the second call sends nothing by itself and the count stays at 1.
    shell.root->simulateLogin = true;
    plat.plat->login();
    EXPECT_EQ(finished, 1);
}

TEST(TapTapHelperTest, BootstrapsWithTheNoticeBoardsDimensionsAndNeverLogsTheToken) {
    // Token and client id have to be set before the manager is made, since it bootstraps the SDK
    // while being made.
    setenv("GH_TAP_CLIENT_TOKEN", "secret-token-0123456789", 1);
    engine::settings().set("tapClientId", "standinclient00001");
    MiniShell shell;
    SDKMgr& sdk = shell.make(Game::sdkMgr);
    auto config = sdk.publisherSdk().lastBootstrap();
    EXPECT_TRUE(sdk.publisherSdk().bootstrapped());
    EXPECT_EQ(config.clientId, "standinclient00001");
    EXPECT_EQ(config.region, "CN");
    EXPECT_EQ(config.noticeBoard.templateName, "navigate");
    using Dimension = std::pair<std::string, std::string>;
    EXPECT_EQ(config.noticeBoard.dimensions,
              (std::vector<Dimension>{{"platform", "TapTap"}, {"location", "CN"}, {"version", "141"}}));
    // Searching for the beginning of the token also catches a message that logs it cut short.
    for (const auto& entry : engine::Log::entries())
        EXPECT_EQ(entry.message.find("secret-token"), std::string::npos) << entry.message;
    unsetenv("GH_TAP_CLIENT_TOKEN");
}

// A publisher SDK that is off by configuration (no client token) is no error of the run: the
// notice board is not asked, and the first-error report stays unsent.
TEST(SdkOffByConfiguration, TheNoticeBoardIsNotAskedAndNothingIsReportedAsAnError) {
    const char* token = std::getenv("GH_TAP_CLIENT_TOKEN");
    // The pointer from getenv may no longer be valid after unsetenv, so the text is copied first.
    // Afterwards token only tells whether the variable was set.
    const std::string saved = token ? token : "";
    unsetenv("GH_TAP_CLIENT_TOKEN");
    // Entries of earlier tests would otherwise count in the check for errors below.
    engine::Log::clearEntries();
    {
        MiniShell shell;
        SDKMgr& sdk = shell.make(Game::sdkMgr);
        ASSERT_FALSE(sdk.publisherSdk().bootstrapped());
        int calls = 0;
        sdk.TapTapHelper->GetNoticeRedPoint([&] { ++calls; });
        sdk.TapTapHelper->OpenNoticePanel([&] { ++calls; });
        shell.driver().steps(3);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(logged(LogKind::Error).empty());
        EXPECT_FALSE(shell.root->isError);
    }
    if (token) setenv("GH_TAP_CLIENT_TOKEN", saved.c_str(), 1);
}
