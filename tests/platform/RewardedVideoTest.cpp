#include <gtest/gtest.h>

#include <thread>

#include "app/tags/TAds.h"
#include "engine/input/Input.h"
#include "engine/sdk/VideoOverlay.h"
#include "engine/ui/Image.h"
#include "platform/AdWaitGuard.h"
#include "platform/BasePlat.h"
#include "platform/CSJHelper.h"
#include "platform/GlobalMask.h"
#include "platform/PlatMgr.h"
#include "platform/PlatformShell.h"
#include "platform/TapTapHelper.h"

using engine::LogKind;
using engine::SdkAnswer;
using Outcome = engine::SdkAnswer::Outcome;
using namespace platformtest;

namespace {

// Every adsFinish: its placement and the thread it came on.
struct AdsHeard {
    AdsHeard() {
        Game::evnetMgr->addListener(EEvent::adsFinish, this, [this](const BaseDataPtr& d) {
            tags.push_back(d ? d->sValue : "<none>");
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        });
    }
    ~AdsHeard() {
        if (Game::evnetMgr) Game::evnetMgr->removeListener(EEvent::adsFinish, this);
    }
    std::vector<std::string> tags;
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = true;
};

engine::AdSdkStandIn& network(PlatformShell& shell, EAdsChannel channel) {
    if (channel == EAdsChannel::Tap) return shell.sdk().publisherAdSdk();
    return shell.sdk().pangleSdk();
}

// The game on Android up to its loading scene, the network answering the next video as given.
std::unique_ptr<PlatformShell> playingOn(EAdsChannel channel, const SdkAnswer& load, const SdkAnswer& show) {
    auto shell = std::make_unique<PlatformShell>(ShellConfig{.adsChannel = channel});
    shell->untilLoaded();
    network(*shell, channel).loadAnswer = load;
    network(*shell, channel).showAnswer = show;
    return shell;
}

BasePlat& plat() { return *Game::platMgr->plat; }

// A returning player on the main screen of a device whose network answers every video at once.
std::unique_ptr<PlatformShell> onMainScreen(EAdsChannel channel) {
    auto shell = std::make_unique<PlatformShell>(ShellConfig{
        .pubChannel = EPubChannel::JiuYou, .adsChannel = channel, .antiDictType = EAntiAddictType::TapTap, .realMainScene = true});
    shell->record().advCount = 1;  // has fought before: the login leads to the main scene
    shell->untilLoaded();
    network(*shell, channel).loadAnswer = SdkAnswer::now();
    network(*shell, channel).showAnswer = SdkAnswer::now();
    const bool ready = shell->driver().runUntil([] {
        auto* curtain = Game::root->curtain ? Game::root->curtain->getComponent<engine::Image>() : nullptr;
        return Game::sceneMgr->currentScene() && Game::sceneMgr->currentScene()->sceneTag == TScene::MainScene &&
               !Game::sceneMgr->switching() && (!curtain || !curtain->raycastTarget());
    });
    EXPECT_TRUE(ready) << "the main scene did not open";
    return shell;
}

// Taps every path, in order, within one frame.
void tapAtOnce(engine::testing::Driver& d, const std::vector<std::string>& paths) {
    std::vector<engine::Vec2> points;
    for (const auto& path : paths) {
        auto rect = d.rect(path);
        ASSERT_TRUE(rect) << path;
        points.push_back(rect->center());
    }
    for (engine::Vec2 point : points) {
        d.input().pushPointer(engine::PointerPhase::Down, point);
        d.input().pushPointer(engine::PointerPhase::Up, point);
    }
    d.step();
}

bool errorLogged(const std::string& text) {
    for (const auto& e : logged(LogKind::Error))
        if (e.find(text) != std::string::npos) return true;
    return false;
}

// An offer a video pays for, opened from the main screen, and what it grants.
struct Offer {
    const char* name;
    std::string page, opener, watch, close;  // page: the bottom bar's button, if any
    std::function<int(const NativeData&)> granted;  // what the video gives, 0 before it
    int expected;
};

std::vector<Offer> offers() {
    const std::string ui = "Root/UIRoot/", main = "Root/MainScene/";
    return {
        {"crystal top-up", "", main + "Top/Crystal/Add", ui + "AddResLayer/Watch", ui + "AddResLayer/Close",
         [](const NativeData& r) { return r.crystalNum; }, 200},
        {"skill-box refresh", main + "Bottom/SkillBtn", main + "Pages/Skill/Refresh", ui + "RefreshSkillBoxLayer/Sure",
         ui + "RefreshSkillBoxLayer/Cancel", [](const NativeData& r) { return r.skillBoxRefreshCount; }, 1},
    };
}

// Opens the offer; false when a button on the way is missing.
bool openOffer(engine::testing::Driver& d, const Offer& offer) {
    if (!offer.page.empty() && !d.click(offer.page)) return false;
    if (!d.click(offer.opener)) return false;
    d.finishAnimations();
    d.step();
    return true;
}

}  // namespace

TEST(RewardedVideoTest, AWatchedVideoOnEitherNetworkReachesAdsFinishOnceWithItsPlacement) {
    struct Case {
        const char* name;
        EAdsChannel channel;
        SdkAnswer load;
        SdkAnswer show;
    };
    const Case cases[] = {
        {"publisher, at once", EAdsChannel::Tap, SdkAnswer::now(), SdkAnswer::now()},
        {"publisher, later", EAdsChannel::Tap, SdkAnswer::later(0.3), SdkAnswer::later(1)},
        {"publisher, from SDK threads", EAdsChannel::Tap, SdkAnswer::worker(0.01), SdkAnswer::worker(0.05)},
        // Kept on purpose: a reward reported unverified still completes on the publisher's network,
        // and the second network completes on close, also after a skip.
        {"publisher, unverified", EAdsChannel::Tap, SdkAnswer::now(), SdkAnswer::now(Outcome::Unverified)},
        {"second network, at once", EAdsChannel::CSJ, SdkAnswer::now(), SdkAnswer::now()},
        {"second network, later", EAdsChannel::CSJ, SdkAnswer::later(0.3), SdkAnswer::later(1)},
        {"second network, from SDK threads", EAdsChannel::CSJ, SdkAnswer::worker(0.01), SdkAnswer::worker(0.05)},
        {"second network, skipped", EAdsChannel::CSJ, SdkAnswer::now(), SdkAnswer::now(Outcome::Cancel)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owned = playingOn(c.channel, c.load, c.show);
        PlatformShell& shell = *owned;
        auto preloaded = shell.sdk().TapTapHelper->_tapRewardAd;
        AdsHeard heard;
        const int watched = shell.record().totalAdsCount;

        plat().adsPlay(TAds::refreshSkill);
        // Up until the grant is handed over, also for a video that ended inside the request.
        EXPECT_TRUE(shell.maskShown());
        EXPECT_EQ(plat().advTag, TAds::refreshSkill);
        ASSERT_TRUE(shell.runUntil([&] { return !heard.tags.empty(); }));
        shell.driver().steps(30);
        EXPECT_EQ(heard.tags, std::vector<std::string>{TAds::refreshSkill});
        EXPECT_TRUE(heard.onMainThread);
        EXPECT_EQ(shell.record().totalAdsCount, watched + 1);
        EXPECT_FALSE(shell.maskShown());
        EXPECT_FALSE(engine::videoOverlay().showing());
        if (c.channel == EAdsChannel::Tap) {
            // The first request let the video loaded at start-up go and played one of its own.
            ASSERT_TRUE(preloaded);
            EXPECT_TRUE(preloaded->disposed());
            EXPECT_EQ(preloaded->request().spaceId, 1000002);
        } else {
            EXPECT_EQ(shell.sdk().CsjHelper->AndroidSlotID, "100000001");
            EXPECT_EQ(shell.sdk().CsjHelper->iosSlotID, "100000002");
        }
        // The completion ran once and is gone: a stray report grants nothing more.
        Game::root->onRewardedVideoAdPlayClosed(0, true);
        shell.driver().steps(5);
        EXPECT_EQ(heard.tags.size(), 1u);
        EXPECT_EQ(shell.record().totalAdsCount, watched + 1);
    }
}

// A video's end reported to the game but not yet handed over when another video is asked for:
// the first completes under its own placement, then the second plays. A second request for the
// same placement in that frame is answered by the grant, and no second video plays: an offer
// that closes as it grants would take nothing from it.
TEST(RewardedVideoTest, AVideoAskedForBeforeTheLastOnesEndIsHandedOverGrantsEachItsOwn) {
    for (EAdsChannel channel : {EAdsChannel::Tap, EAdsChannel::CSJ})
        for (bool samePlacement : {false, true}) {
            SCOPED_TRACE(std::string(channel == EAdsChannel::Tap ? "publisher" : "second network") +
                         (samePlacement ? ", same placement" : ", another placement"));
            auto owned = playingOn(channel, SdkAnswer::now(), SdkAnswer::now());
            PlatformShell& shell = *owned;
            AdsHeard heard;
            const int watched = shell.record().totalAdsCount;
            plat().adsPlay(TAds::refreshSkill);
            ASSERT_TRUE(shell.maskShown()) << "held up until the hand-off";
            ASSERT_TRUE(heard.tags.empty()) << "handed over only at the next frame";
            if (!samePlacement) {
                plat().adsPlay(TAds::addPower);
                ASSERT_TRUE(shell.runUntil([&] { return heard.tags.size() >= 2; }));
                shell.driver().steps(30);
                EXPECT_EQ(heard.tags, (std::vector<std::string>{TAds::refreshSkill, TAds::addPower}));
                EXPECT_EQ(shell.record().totalAdsCount, watched + 2);
                continue;
            }
            network(shell, channel).showAnswer = SdkAnswer::later(1);
            plat().adsPlay(TAds::refreshSkill);
            EXPECT_EQ(heard.tags, std::vector<std::string>{TAds::refreshSkill});
            EXPECT_FALSE(shell.maskShown()) << "no second video";
            shell.driver().steps(120);
            EXPECT_EQ(heard.tags, std::vector<std::string>{TAds::refreshSkill});
            EXPECT_EQ(shell.record().totalAdsCount, watched + 1);
            EXPECT_FALSE(engine::videoOverlay().showing());
            // The button works again once the grant is in.
            plat().adsPlay(TAds::refreshSkill);
            ASSERT_TRUE(shell.runUntil([&] { return heard.tags.size() >= 2; }));
            EXPECT_EQ(shell.record().totalAdsCount, watched + 2);
        }
}

TEST(RewardedVideoTest, AVideoNotWatchedGrantsNothingAndTakesTheMaskAway) {
    struct Case {
        const char* name;
        EAdsChannel channel;
        SdkAnswer load;
        SdkAnswer show;
        const char* error;  // the error line, when there is one
    };
    const Case cases[] = {
        {"publisher, skipped", EAdsChannel::Tap, SdkAnswer::now(), SdkAnswer::later(0.5, Outcome::Cancel), nullptr},
        {"publisher, failed while playing", EAdsChannel::Tap, SdkAnswer::now(), SdkAnswer::worker(0.05, Outcome::Fail), nullptr},
        {"publisher, nothing to load", EAdsChannel::Tap, SdkAnswer::failing(7, SdkAnswer::When::Worker), SdkAnswer::now(),
         "加载激励视频错误! 错误 code: 7 message: no video to load"},
        {"second network, nothing to load", EAdsChannel::CSJ, SdkAnswer::failing(9, SdkAnswer::When::Later), SdkAnswer::now(),
         "OnRewardError: no video to load  on main thread"},
        {"second network, failed while playing", EAdsChannel::CSJ, SdkAnswer::now(), SdkAnswer::worker(0.05, Outcome::Fail), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owned = playingOn(c.channel, c.load, c.show);
        PlatformShell& shell = *owned;
        AdsHeard heard;
        const int watched = shell.record().totalAdsCount;
        plat().adsPlay(TAds::getEquip);
        ASSERT_TRUE(shell.runUntil([&] { return !shell.maskShown(); }));
        shell.sdk().publisherAdSdk().joinWorkers();
        shell.sdk().pangleSdk().joinWorkers();
        shell.driver().steps(90);
        EXPECT_TRUE(heard.tags.empty());
        EXPECT_EQ(shell.record().totalAdsCount, watched);
        EXPECT_FALSE(shell.maskShown());
        if (c.error) {
            EXPECT_TRUE(errorLogged(c.error)) << c.error;
        }
    }
}

TEST(RewardedVideoTest, AnAdSdkThatDoesNotAnswerHoldsTheMaskForTenSecondsAtMost) {
    struct Case {
        const char* name;
        EAdsChannel channel;
        const char* error;
    };
    for (const Case& c : {Case{"publisher ad SDK never ready", EAdsChannel::Tap, "TapAd: the ad SDK did not answer within 10 s"},
                          Case{"second network loads too late", EAdsChannel::CSJ, "second ad network: no video loaded within 10 s"}}) {
        SCOPED_TRACE(c.name);
        engine::settings().set("sdkAdInit", "now fail");
        PlatformShell shell({.adsChannel = c.channel});
        engine::settings().set("sdkAdInit", "");
        shell.untilLoaded();
        shell.sdk().pangleSdk().loadAnswer = SdkAnswer::later(30);
        shell.sdk().pangleSdk().showAnswer = SdkAnswer::now();
        AdsHeard heard;
        auto& d = shell.driver();
        // The wait runs on unscaled time: a layer holding the time scale at 0 does not stretch it.
        d.engine().time().setTimeScale(0.0f);

        plat().adsPlay(TAds::battleRelife);
        EXPECT_TRUE(shell.maskShown());
        d.steps(99, 0.1f);  // 9.9 s
        EXPECT_TRUE(shell.maskShown());
        EXPECT_FALSE(errorLogged(c.error));
        d.steps(3, 0.1f);
        EXPECT_FALSE(shell.maskShown());
        EXPECT_TRUE(errorLogged(c.error));

        // What the SDK answers after that is dropped: nothing plays, nothing is granted.
        d.steps(250, 0.1f);
        EXPECT_FALSE(engine::videoOverlay().showing());
        EXPECT_TRUE(heard.tags.empty());
        EXPECT_FALSE(shell.maskShown());
    }
}

// The publisher ad SDK takes eight seconds to start, and the player asks for a video before it is
// ready: the request starts it once more. The first start's ready call loads the request's video
// and shows it; the second one's comes while it is on screen and must leave it playing.
TEST(RewardedVideoTest, AVideoAskedForWhileThePublisherAdSdkStartsIsWatchedToItsReward) {
    engine::settings().set("sdkAdInit", "later:8 ok");
    PlatformShell shell({.adsChannel = EAdsChannel::Tap});
    engine::settings().set("sdkAdInit", "");
    shell.untilLoaded();
    auto& ads = shell.sdk().publisherAdSdk();
    ASSERT_FALSE(ads.isInited());
    ads.loadAnswer = SdkAnswer::later(0.5);
    ads.showAnswer = SdkAnswer::later(3);
    AdsHeard heard;
    auto& d = shell.driver();

    plat().adsPlay(TAds::refreshSkill);
    bool shown = false;
    for (int i = 0; i < 400 && heard.tags.empty(); ++i) {
        d.steps(1, 0.05f);
        shown = shown || engine::videoOverlay().showing();
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(heard.tags, std::vector<std::string>{TAds::refreshSkill});
    d.steps(20, 0.05f);
    EXPECT_FALSE(shell.maskShown());
    EXPECT_EQ(heard.tags.size(), 1u);
}

TEST(RewardedVideoTest, UnderTheAdFreeServiceAndInTheEditorTheVideoCountsInsideTheCall) {
    for (engine::Platform platform : {engine::Platform::Android, engine::Platform::Editor}) {
        SCOPED_TRACE(platform == engine::Platform::Editor ? "editor" : "ad-free");
        PlatformShell shell({.platform = platform, .adsChannel = EAdsChannel::Tap});
        shell.untilLoaded();
        if (platform == engine::Platform::Android) shell.record().adsIgnore = true;
        AdsHeard heard;
        const int watched = shell.record().totalAdsCount;
        setGlobalMask(true);
        plat().adsPlay(TAds::doubleGet);
        EXPECT_EQ(heard.tags, std::vector<std::string>{TAds::doubleGet});
        EXPECT_EQ(shell.record().totalAdsCount, watched + 1);
        // The ad-free service takes the mask down; the editor leaves it alone.
        EXPECT_EQ(shell.maskShown(), platform == engine::Platform::Editor);
        EXPECT_FALSE(shell.sdk().TapTapHelper->adCompleteCB);
        shell.driver().steps(30);
        EXPECT_EQ(heard.tags.size(), 1u);
    }
}

// The player taps an offer's video button and then its close button as the video ends. The
// close must wait for the grant, or the offer would close first and the watched video would count
// for nothing, however the network ends the video.
TEST(RewardedVideoTest, AnOfferClosedAsItsVideoEndsStillGrantsIt) {
    struct Ending {
        const char* name;
        std::function<void(PlatformShell&, EAdsChannel, const Offer&)> watchAndClose;
    };
    const Ending endings[] = {
        // The rest of the frame's taps come after a video that ended inside its request.
        {"ended inside its request, close in that frame",
         [](PlatformShell& shell, EAdsChannel, const Offer& c) { tapAtOnce(shell.driver(), {c.watch, c.close}); }},
        // A later answer ends the video in the middle of the game's frames.
        {"ended later, close on every frame",
         [](PlatformShell& shell, EAdsChannel channel, const Offer& c) {
             auto& d = shell.driver();
             network(shell, channel).loadAnswer = SdkAnswer::later(0.2);
             network(shell, channel).showAnswer = SdkAnswer::later(1);
             ASSERT_TRUE(d.click(c.watch));
             auto close = d.rect(c.close);
             ASSERT_TRUE(close);
             for (int frame = 0; frame < 240 && d.rect(c.close); ++frame) {
                 d.input().pushPointer(engine::PointerPhase::Down, close->center());
                 d.input().pushPointer(engine::PointerPhase::Up, close->center());
                 d.step();
             }
         }},
        // The network's thread has made all its reports before the next frame begins.
        {"ended on the network's thread, close in the next frame",
         [](PlatformShell& shell, EAdsChannel channel, const Offer& c) {
             network(shell, channel).showAnswer = SdkAnswer::worker(0.05);
             ASSERT_NO_FATAL_FAILURE(tapAtOnce(shell.driver(), {c.watch}));
             network(shell, channel).joinWorkers();
             tapAtOnce(shell.driver(), {c.close});
         }},
    };
    for (const Ending& ending : endings)
        for (EAdsChannel channel : {EAdsChannel::Tap, EAdsChannel::CSJ})
            for (const Offer& c : offers()) {
                SCOPED_TRACE(std::string(ending.name) + ", " + c.name +
                             (channel == EAdsChannel::Tap ? ", publisher" : ", second network"));
                auto owned = onMainScreen(channel);
                PlatformShell& shell = *owned;
                ASSERT_EQ(c.granted(shell.record()), 0);
                ASSERT_TRUE(openOffer(shell.driver(), c));
                const int watched = shell.record().totalAdsCount;
                ASSERT_NO_FATAL_FAILURE(ending.watchAndClose(shell, channel, c));
                shell.driver().steps(5);
                EXPECT_EQ(c.granted(shell.record()), c.expected);
                EXPECT_EQ(shell.record().totalAdsCount, watched + 1);
                EXPECT_FALSE(shell.maskShown());
            }
}
