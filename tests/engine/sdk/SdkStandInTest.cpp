#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/sdk/AdHandOff.h"
#include "engine/sdk/ManualSdkScheduler.h"
#include "engine/sdk/PangleAdSdk.h"
#include "engine/sdk/PublisherAdSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/SdkRunner.h"
#include "engine/sdk/VideoOverlay.h"
#include "engine/settings/Settings.h"

namespace engine {
namespace {

using Outcome = SdkAnswer::Outcome;
using When = SdkAnswer::When;

TEST(SdkAnswer, ParsesTheSettingsForm) {
    struct Case { const char* text; When when; double seconds; Outcome outcome; int code; };
    // The outcome may be left out and then means ok, "thread" may omit its delay, and extra spaces
    // are ignored.
    const Case good[] = {
        {"now", When::Now, 0, Outcome::Ok, 0},
        {"now ok", When::Now, 0, Outcome::Ok, 0},
        {"later:1.5 cancel", When::Later, 1.5, Outcome::Cancel, 0},
        {"thread", When::Worker, 0, Outcome::Ok, 0},
        {"thread:0.25 fail:80002", When::Worker, 0.25, Outcome::Fail, 80002},
        {"  now   fail  ", When::Now, 0, Outcome::Fail, 0},
        {"later:0 unverified", When::Later, 0, Outcome::Unverified, 0},
    };
    for (const auto& c : good) {
        auto a = SdkAnswer::parse(c.text);
        ASSERT_TRUE(a) << c.text;
        EXPECT_EQ(a->when, c.when) << c.text;
        EXPECT_DOUBLE_EQ(a->seconds, c.seconds) << c.text;
        EXPECT_EQ(a->outcome, c.outcome) << c.text;
        EXPECT_EQ(a->code, c.code) << c.text;
    }
    // "later" can't go without a delay and "now" can't have one; a delay must be a number and not
    // negative, and a code must be a number and follows fail, not cancel.
    for (const char* bad : {"", "soon", "later", "later:x", "later:-1", "now:2", "now okay", "now ok extra",
                            "now cancel:3", "thread fail:x"}) {
        EXPECT_FALSE(SdkAnswer::parse(bad)) << bad;
    }
}

TEST(SdkAnswer, TheExampleSettingsConfigureEveryStandInCleanly) {
    Log::setEcho(false);
    Log::clearEntries();
    Settings s([](const std::string&) { return std::nullopt; });
    // GH_SOURCE_DIR has to be a string literal, since it is joined to the path at compile time.
    ASSERT_TRUE(s.loadFile(GH_SOURCE_DIR "/assets/settings.example.json"));
    PublisherSdk publisher;
    PublisherAdSdk publisherAds;
    PangleAdSdk pangle;
    publisher.configure(s);
    publisherAds.configure(s);
    pangle.configure(s);
    EXPECT_EQ(Log::count(LogKind::Warning), 0u);
    EXPECT_EQ(pangle.showAnswer.when, When::Worker);
    EXPECT_EQ(publisher.account.authData["taptap"]["openid"], "desktop-openid-1");
}

// Gives each test a bootstrapped SDK with a known user. The SDK keeps a pointer to the scheduler,
// so the scheduler is declared first and destroyed last.
class PublisherSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        // This lookup finds nothing for any name, so it adds no values to those set below.
        Settings s([](const std::string&) { return std::nullopt; });
        s.set("sdkUserObjectId", "obj-7");
        s.set("sdkUserShortId", "4242");
        s.set("sdkUserOpenId", "open-7");
        s.set("sdkUserName", "测试玩家");
        s.set("sdkUserAvatar", "http://127.0.0.1/avatar.png");
        sdk.configure(s);
        PublisherBootstrapConfig config;
        config.clientId = "abcdefghij01234567";
        config.clientToken = "token";
        sdk.bootstrap(config);
    }

    ManualSdkScheduler scheduler;
    PublisherSdk sdk{&scheduler};
};

TEST_F(PublisherSdkTest, LoginAnswersAsScriptedAndBecomesTheCurrentUser) {
    struct Case { SdkAnswer answer; bool user; int code; };
    const Case cases[] = {
        {SdkAnswer::now(), true, 0},
        {SdkAnswer::now(Outcome::Cancel), false, PublisherSdk::kLoginCancelled},
        {SdkAnswer::failing(77), false, 77},
    };
    for (const auto& c : cases) {
        // The first case leaves a user logged in; without this reset the cancelled and failed
        // logins would still find that user through currentUser.
        sdk.setLoggedIn(false);
        sdk.login = c.answer;
        std::optional<PublisherUser> user;
        std::optional<SdkError> error;
        bool called = false;
        sdk.loginWithTapTap([&](std::optional<PublisherUser> u, std::optional<SdkError> e) {
            called = true;
            user = u;
            error = e;
        });
        // An answer of "now" runs the callback inside the call itself, so nothing has to be
        // advanced or joined first.
        ASSERT_TRUE(called);
        EXPECT_EQ(user.has_value(), c.user);
        // No error is written as 0, which lets one column of the table serve for success and
        // failure.
        EXPECT_EQ(error ? error->code : 0, c.code);
        std::optional<PublisherUser> current;
        sdk.currentUser([&](std::optional<PublisherUser> u) { current = u; });
        EXPECT_EQ(current.has_value(), c.user);
    }
    sdk.login = SdkAnswer::now();
    std::optional<PublisherUser> user;
    sdk.loginWithTapTap([&](std::optional<PublisherUser> u, std::optional<SdkError>) { user = u; });
    ASSERT_TRUE(user);
    EXPECT_EQ(user->objectId, "obj-7");
    EXPECT_EQ(user->attributes["shortId"], "4242");
    EXPECT_EQ(user->authData["taptap"]["openid"], "open-7");
    EXPECT_EQ(user->authData["taptap"]["name"], "测试玩家");
    EXPECT_EQ(user->authData["taptap"]["avatar"], "http://127.0.0.1/avatar.png");
    // The player's name must stay out of the description, so the test looks for its first two
    // characters.
    EXPECT_EQ(user->describe().find("测试"), std::string::npos);
}

TEST_F(PublisherSdkTest, NothingWorksBeforeABootstrapWithClientIdAndToken) {
    PublisherSdk fresh;
    PublisherBootstrapConfig config;
    config.clientId = "abcdefghij01234567";
    // The client token is still empty, and an id alone isn't enough. The login that follows must
    // answer with kNotReady rather than stay silent.
    fresh.bootstrap(config);
    EXPECT_FALSE(fresh.bootstrapped());
    std::optional<SdkError> error;
    fresh.loginWithTapTap([&](std::optional<PublisherUser>, std::optional<SdkError> e) { error = e; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, PublisherSdk::kNotReady);
}

TEST_F(PublisherSdkTest, TheKitReportsItsCodeAfterStartup) {
    std::vector<int> codes;
    sdk.antiAddictionStartup("obj-7", true);  // before Init: nothing
    // The callback is given once, here, and then serves every later startup. The startup above
    // adds no code, so the list ends with exactly three.
    sdk.antiAddictionInit({.gameId = "abcdefghij01234567", .useTapLogin = true},
                          [&](int code, const std::string&) { codes.push_back(code); });
    for (auto answer : {SdkAnswer::now(), SdkAnswer::now(Outcome::Cancel), SdkAnswer::failing(1030)}) {
        sdk.antiAddiction = answer;
        sdk.antiAddictionStartup("obj-7", true);
    }
    // In order: ok gives the pass code, cancel gives the left code, and a failure passes on its
    // own code, 1030.
    EXPECT_EQ(codes, (std::vector<int>{PublisherSdk::kAntiAddictionPass, PublisherSdk::kAntiAddictionLeft, 1030}));
    EXPECT_TRUE(sdk.lastAntiAddictionConfig().useTapLogin);
}

TEST_F(PublisherSdkTest, AnswersComeLaterThroughTheSchedulerOrFromAWorker) {
    sdk.login = SdkAnswer::later(1.0);
    bool later = false;
    sdk.loginWithTapTap([&](std::optional<PublisherUser> u, std::optional<SdkError>) { later = u.has_value(); });
    EXPECT_FALSE(later);
    scheduler.advance(0.5);
    EXPECT_FALSE(later);
    // 0.5 + 0.5 makes exactly 1.0, so this also shows that an answer is due on reaching its time,
    // not only once past it.
    scheduler.advance(0.5);
    EXPECT_TRUE(later);

    sdk.noticeBadge = SdkAnswer::worker();
    sdk.hasNews = true;
    std::atomic<bool> news{false};
    std::thread::id caller;
    sdk.queryBadgeDetails([&](std::optional<NoticeBadgeDetails> d, std::optional<SdkError>) {
        caller = std::this_thread::get_id();
        news = d && d->showRedDot;
    });
    // The worker writes the plain variable caller, so it may be read only after this join.
    sdk.joinWorkers();
    EXPECT_TRUE(news);
    EXPECT_NE(caller, std::this_thread::get_id());
}

TEST_F(PublisherSdkTest, TheNoticePanelOpensAndClosesWhenThePlayerClosesIt) {
    bool opened = false, closed = false;
    sdk.openNoticePanel([&](bool ok, std::optional<SdkError>) { opened = ok; }, [&] { closed = true; });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(sdk.noticePanelOpen());
    EXPECT_FALSE(closed);
    sdk.closeNoticePanel();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(sdk.noticePanelOpen());

    sdk.noticePanel = SdkAnswer::failing(5);
    std::optional<SdkError> error;
    // An empty close callback is accepted; the failure comes through the open callback, with the
    // scripted code.
    sdk.openNoticePanel([&](bool ok, std::optional<SdkError> e) { error = e; }, {});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 5);
}

// Gives each test an initialised SDK with its own overlay. The SDK uses both the scheduler and the
// overlay, so it is declared after them and destroyed before them.
class PangleAdSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        sdk.init([](bool, const std::string&) {});
    }

    // Loads a video and shows it, recording the listener calls.
    std::shared_ptr<PangleAdSdk::RewardVideoAd> play(std::vector<std::string>& calls) {
        // The load must answer within the call: ad is read straight after it, and the callback
        // holds a reference to this local. A failed load leaves ad null and returns null. The
        // caller's list must outlive the video, as the show callbacks append to it whenever they
        // run.
        std::shared_ptr<PangleAdSdk::RewardVideoAd> ad;
        PangleAdSdk::LoadListener load;
        load.onRewardVideoAdLoad = [&](std::shared_ptr<PangleAdSdk::RewardVideoAd> a) { ad = a; };
        load.onError = [&](int, const std::string&) { calls.push_back("loadError"); };
        PangleAdSlot slot;
        slot.codeId = "123456789";
        sdk.loadRewardVideoAd(slot, load, true);
        if (!ad) return nullptr;
        PangleAdSdk::InteractionListener l;
        l.onAdShow = [&] { calls.push_back("show"); };
        l.onVideoComplete = [&] { calls.push_back("complete"); };
        l.onRewardVerify = [&](bool v, int, const std::string&, int, const std::string&) {
            calls.push_back(v ? "verify" : "verify:false");
        };
        l.onRewardArrived = [&](bool, int) { calls.push_back("arrived"); };
        l.onVideoSkip = [&] { calls.push_back("skip"); };
        l.onVideoError = [&] { calls.push_back("error"); };
        l.onAdClose = [&] { calls.push_back("close"); };
        ad->setRewardAdInteractionListener(l);
        ad->showRewardVideoAd();
        return ad;
    }

    ManualSdkScheduler scheduler;
    VideoOverlay overlay;
    PangleAdSdk sdk{&scheduler, overlay};
};

TEST_F(PangleAdSdkTest, AVideoCountsDownThenReportsItsOutcome) {
    sdk.showAnswer = SdkAnswer::later(2.0);
    std::vector<std::string> calls;
    auto ad = play(calls);
    ASSERT_TRUE(ad);
    // Only the show call comes at once; the other four wait until the scheduler reaches 2 seconds.
    EXPECT_EQ(calls, std::vector<std::string>{"show"});
    EXPECT_TRUE(overlay.showing());
    EXPECT_GT(overlay.secondsLeft(), 0.0f);
    EXPECT_LE(overlay.secondsLeft(), 2.0f);
    scheduler.advance(2.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "complete", "verify", "arrived", "close"}));
    EXPECT_FALSE(overlay.showing());
    EXPECT_FALSE(ad->mediaExtraInfo()["expireTimestamp"].empty());
}

TEST_F(PangleAdSdkTest, OutcomesTable) {
    struct Case { SdkAnswer show; SdkAnswer load; std::vector<std::string> calls; };
    // A skipped video closes without completing, and one that fails to show gives an error and no
    // close. An unverified one still reports arrived, so that entry alone doesn't mean the reward
    // was verified.
    const Case cases[] = {
        {SdkAnswer::now(Outcome::Cancel), SdkAnswer::now(), {"show", "skip", "close"}},
        {SdkAnswer::now(Outcome::Fail), SdkAnswer::now(), {"show", "error"}},
        {SdkAnswer::now(Outcome::Unverified), SdkAnswer::now(), {"show", "complete", "verify:false", "arrived", "close"}},
        {SdkAnswer::now(), SdkAnswer::failing(40001), {"loadError"}},
    };
    for (const auto& c : cases) {
        sdk.showAnswer = c.show;
        sdk.loadAnswer = c.load;
        std::vector<std::string> calls;
        play(calls);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(overlay.showing());
    }
}

TEST_F(PangleAdSdkTest, ADisposedVideoTellsNothingMore) {
    sdk.showAnswer = SdkAnswer::later(1.0);
    std::vector<std::string> calls;
    auto ad = play(calls);
    ad->dispose();
    // Moves to the moment the video would have ended, when a call still pending would add to the
    // list.
    scheduler.advance(1.0);
    EXPECT_EQ(calls, std::vector<std::string>{"show"});
    EXPECT_FALSE(overlay.showing());
}

TEST(PublisherAdSdk, PlaysOnlyOnceInitialisedWithAMediaKey) {
    Log::setEcho(false);
    VideoOverlay overlay;
    // No scheduler is passed; the answers used in this test come within their calls.
    PublisherAdSdk sdk(nullptr, overlay);
    PublisherAdConfig config;
    config.mediaId = 1;
    config.clientId = "abcdefghij01234567";
    sdk.init(config, {}, [] {});
    EXPECT_FALSE(sdk.isInited());
    PublisherAdRequest request;
    request.spaceId = 1;
    request.rewardName = "EditorRewardName";
    request.rewardAmount = 9;
    auto ad = sdk.createRewardVideoAd(request);
    std::optional<int> loadError;
    PublisherAdSdk::LoadListener failing;
    failing.onError = [&](int code, const std::string&) { loadError = code; };
    ad->load(failing);
    // An optional that was never set differs from any code, so this also fails if onError isn't
    // called.
    EXPECT_EQ(loadError, PublisherAdSdk::kNotReady);

    bool ready = false;
    config.mediaKey = "key";
    sdk.init(config, {}, [&] { ready = true; });
    EXPECT_TRUE(ready);
    sdk.showAnswer = SdkAnswer::now(Outcome::Unverified);
    bool loaded = false;
    PublisherAdSdk::LoadListener loading;
    loading.onLoad = [&] { loaded = true; };
    // The same ad object, made before the SDK was ready, loads once init has succeeded.
    ad->load(loading);
    ASSERT_TRUE(loaded);
    std::vector<std::string> calls;
    PublisherAdSdk::InteractionListener l;
    l.onShow = [&] { calls.push_back("show"); };
    l.onVideoComplete = [&] { calls.push_back("complete"); };
    l.onRewardVerify = [&](bool v, int amount, const std::string& name, int, const std::string&) {
        calls.push_back(std::string(v ? "verify" : "verify:false") + ":" + std::to_string(amount) + ":" + name);
    };
    l.onClose = [&] { calls.push_back("close"); };
    ad->show(l);
    // The amount 9 and the name come from the request made above, and are reported even when
    // verification fails.
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "complete", "verify:false:9:EditorRewardName", "close"}));
}

// A thread answer per video: over a long session the runner holds only the threads still
// running, not one for every video ever shown.
TEST(SdkRunner, FinishedWorkersAreJoinedAsTheNextOneStarts) {
    SdkRunner runner(nullptr);
    std::atomic<int> ended{0};
    for (int i = 0; i < 20; ++i) runner.run(SdkAnswer::worker(), [&] { ++ended; });
    // Finished threads are joined only when another run starts, so each try starts one more
    // worker. That is why ended may pass 20. Two are allowed to remain: the one just started and
    // one still finishing. The cap on tries keeps a failure from looping forever.
    for (int tries = 0; tries < 2000 && (ended < 20 || runner.workerCount() > 2); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runner.run(SdkAnswer::worker(), [&] { ++ended; });
    }
    EXPECT_GE(ended.load(), 20);
    EXPECT_LE(runner.workerCount(), 2u);
    // The workers count into ended, which is destroyed before runner, so the runner must be
    // emptied while ended still exists.
    runner.stop();
    EXPECT_EQ(runner.workerCount(), 0u);
}

TEST(AdHandOff, ReportsOnlySetAndSeveralCountAsOne) {
    AdHandOff handOff;
    EXPECT_FALSE(handOff.take());
    handOff.report(true);
    handOff.report(false);  // never clears a pending reward
    handOff.report(true);
    // Two true reports give one take: the first take clears the flag and the second finds nothing.
    EXPECT_TRUE(handOff.take());
    EXPECT_FALSE(handOff.take());
    handOff.report(false);
    EXPECT_FALSE(handOff.take());
}

// The SDK reports from its own thread; the main thread sees the report only through the
// atomic hand-off, and runs the completion itself. Run under the tsan preset to check it.
TEST(AdHandOff, AWorkerThreadReportReachesTheMainThreadOnlyThroughTheFlag) {
    Log::setEcho(false);
    PangleAdSdk sdk;
    sdk.initAnswer = SdkAnswer::worker();
    sdk.loadAnswer = SdkAnswer::worker(0.01);
    sdk.showAnswer = SdkAnswer::worker(0.05);
    std::atomic<bool> initialised{false};
    sdk.init([&](bool ok, const std::string&) { initialised = ok; });
    sdk.joinWorkers();
    ASSERT_TRUE(initialised);

    AdHandOff handOff;
    std::atomic<std::thread::id> reporter{};
    int completions = 0;  // main thread only
    std::atomic<bool> loaded{false};
    PangleAdSdk::LoadListener load;
    // Runs on the load's worker thread, and the show starts from there too, so what it shares with
    // the main thread has to be atomic.
    load.onRewardVideoAdLoad = [&](std::shared_ptr<PangleAdSdk::RewardVideoAd> ad) {
        PangleAdSdk::InteractionListener l;
        // The video is captured by value, which keeps it alive after the load callback has
        // returned.
        l.onAdClose = [&, ad] {
            reporter = std::this_thread::get_id();
            ad->dispose();
            // Reported last, so the thread id is stored and the video disposed of before the main
            // thread can see the flag.
            handOff.report(true);
        };
        ad->setRewardAdInteractionListener(l);
        ad->showRewardVideoAd();
        loaded = true;
    };
    PangleAdSlot slot;
    slot.codeId = "123456789";
    sdk.loadRewardVideoAd(slot, load, true);

    // The frame loop: look at the flag (and read the overlay, as the UI will) once per frame.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    float overlaySeconds = 0;
    while (completions == 0 && std::chrono::steady_clock::now() < deadline) {
        overlaySeconds = std::max(overlaySeconds, videoOverlay().secondsLeft());
        if (handOff.take()) ++completions;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The callbacks refer to locals of this test, so the workers must end before those are checked
    // and go out of scope.
    sdk.joinWorkers();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(completions, 1);
    // A default thread id would pass this check too; the completion counted above shows that a
    // callback really stored one.
    EXPECT_NE(reporter.load(), std::this_thread::get_id());
    EXPECT_FALSE(handOff.take());
    EXPECT_FALSE(videoOverlay().showing());
    // The loop keeps the largest value it saw, which may be 0 if no frame fell within the video,
    // but never more than its scripted length.
    EXPECT_LE(overlaySeconds, 0.05f);
}

}  // namespace
}  // namespace engine
