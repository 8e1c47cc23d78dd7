#include "platform/TapTapHelper.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/event/EventMgr.h"
#include "app/timer/TimerComponent.h"
#include "data/player/DataMgr.h"
#include "data/player/UniversalUserData.h"
#include "data/tables/TConstant.h"
#include "engine/core/Log.h"
#include "engine/crypto/GiftCodeSign.h"
#include "engine/settings/Settings.h"
#include "platform/FrameSdkScheduler.h"
#include "platform/GlobalMask.h"
#include "platform/ThreadNumber.h"

namespace {

std::string describe(const engine::SdkError& error) { return std::to_string(error.code) + " " + error.message; }

UniversalUserData* account() { return Game::dataMgr ? Game::dataMgr->universalUserData.get() : nullptr; }

}  // namespace

TapTapHelper::TapTapHelper(engine::PublisherSdk& sdk, engine::PublisherAdSdk& ads, FrameSdkScheduler& scheduler)
    : ClientID(engine::settings().getString("tapClientId")), sdk_(sdk), ads_(ads), scheduler_(scheduler) {
    kitCallback_ = [toMain = handoff()](int code, const std::string& message) {
        toMain([code, message](TapTapHelper& self) { self.onKitAnswer(code, message); });
    };
}

void TapTapHelper::Init() {
    const auto& s = engine::settings();
    if (auto token = s.secretFor("tapClientToken", "the publisher SDK (login and notice board)")) {
        engine::PublisherBootstrapConfig config;
        config.clientId = ClientID;
        config.clientToken = *token;
        config.serverUrl = s.getString("sdkServerUrl");
        config.region = "CN";
        config.noticeBoard.dimensions = {{"platform", "TapTap"}, {"location", "CN"}};
        std::string version = TConstant::version;
        std::erase(version, '.');
        if (!version.empty()) config.noticeBoard.dimensions.emplace_back("version", version);
        config.noticeBoard.templateName = "navigate";
        config.noticeBoard.serverUrl = s.getString("noticeServerUrl");
        sdk_.bootstrap(config);
    }
    InitTapAds();
}

// --- anti-addiction kit and login ------------------------------------------------------------

void TapTapHelper::InitAntiAddict() {
    const bool publisherChannel = Game::root && Game::root->pubChannel == EPubChannel::TapTap;
    engine::AntiAddictionConfig config;
    config.gameId = ClientID;
    config.useTapLogin = publisherChannel;
    config.showSwitchAccount = publisherChannel;
    sdk_.antiAddictionInit(config, kitCallback_);
}

void TapTapHelper::StartupAntiAddict(const std::string& userId, bool isPublisherAccount) {
    sdk_.antiAddictionStartup(userId, isPublisherAccount);
}

void TapTapHelper::onKitAnswer(int code, const std::string& message) {
    setGlobalMask(false);
    engine::Log::info("code: " + std::to_string(code) + " error Message: " + message);
    if (!Game::evnetMgr) return;
    if (code == engine::PublisherSdk::kAntiAddictionPass) Game::evnetMgr->sendEvent(EEvent::loginFinish, nullptr);
    // Kept out, or the check cancelled: the loading scene offers its login button, whose tap asks
    // the kit again. Off the publisher's channel that button is the only way on.
    else Game::evnetMgr->sendEvent(EEvent::offerLoginAgain);
}

void TapTapHelper::TryLoginByTapTap() {
    setGlobalMask(true);
    sdk_.currentUser([toMain = handoff()](std::optional<engine::PublisherUser> user) {
        toMain([user](TapTapHelper& self) { self.onCurrentUser(user); });
    });
}

void TapTapHelper::onCurrentUser(const std::optional<engine::PublisherUser>& user) {
    if (user) {
        engine::Log::info("已登录" + user->describe());
        loggedIn(*user);
        return;
    }
    engine::Log::info("当前未登录");
    sdk_.loginWithTapTap([toMain = handoff()](std::optional<engine::PublisherUser> user,
                                              std::optional<engine::SdkError> error) {
        toMain([user, error](TapTapHelper& self) { self.onLogin(user, error); });
    });
}

void TapTapHelper::onLogin(const std::optional<engine::PublisherUser>& user, const std::optional<engine::SdkError>& error) {
    if (error || !user) {
        const engine::SdkError e = error.value_or(engine::SdkError{0, "no user"});
        engine::Log::warning("encounter exception:" + std::to_string(e.code) + " message:" + e.message);
        if (e.code == engine::PublisherSdk::kLoginCancelled) engine::Log::info("登录取消");
        setGlobalMask(false);
        if (Game::evnetMgr) Game::evnetMgr->sendEvent(EEvent::offerLoginAgain);
        return;
    }
    // The user's text names the object id only: names and avatars stay out of the log.
    engine::Log::info("login success:" + user->describe());
    loggedIn(*user);
}

// The mask stays up: the kit's callback takes it down.
void TapTapHelper::loggedIn(const engine::PublisherUser& user) {
    StartupAntiAddict(user.objectId, true);
    UniversalUserData* record = account();
    if (!record) {
        engine::Log::error("login: there is no account record to fill");
        setGlobalMask(false);
        return;
    }
    auto filled = record->CreateData(user);
    if (!filled.ok()) {
        engine::Log::warning("encounter exception: the account could not be read: " + filled.error);
        setGlobalMask(false);
    }
}

// --- notice board ----------------------------------------------------------------------------

bool TapTapHelper::noticeBoardOn() const {
    if (sdk_.bootstrapped()) return true;
    // Off by configuration (no client token: Init said so once) or after a failed bootstrap
    // (logged there): there is no board to ask, and that is no error of this run.
    engine::Log::info("the notice board is off: the publisher SDK did not start");
    return false;
}

void TapTapHelper::GetNoticeRedPoint(std::function<void()> newNoticeCB) {
    if (!noticeBoardOn()) return;
    sdk_.queryBadgeDetails([toMain = handoff(), cb = std::move(newNoticeCB)](std::optional<engine::NoticeBadgeDetails> details,
                                                                            std::optional<engine::SdkError> error) {
        toMain([cb, details, error](TapTapHelper&) {
            if (error) {
                engine::Log::error("GetNoticeRedPointFaild:" + describe(*error));
                return;
            }
            if (!details || !details->showRedDot) return;
            engine::Log::info("有新的公告");
            if (cb) cb();
        });
    });
}

void TapTapHelper::OpenNoticePanel(std::function<void()> opensuccessCB) {
    if (!noticeBoardOn()) return;
    auto opened = [toMain = handoff(), cb = std::move(opensuccessCB)](bool ok, std::optional<engine::SdkError> error) {
        toMain([cb, ok, error](TapTapHelper&) {
            if (error || !ok) {
                engine::Log::error("OpenNoticeFaild:" + (error ? describe(*error) : std::string("0 not opened")));
                return;
            }
            engine::Log::info("OpenNoticeSuccess");
            if (cb) cb();
        });
    };
    auto closed = [toMain = handoff()] { toMain([](TapTapHelper&) { engine::Log::info("NoticeClosed"); }); };
    sdk_.openNoticePanel(std::move(opened), std::move(closed));
}

// --- rewarded videos -------------------------------------------------------------------------

void TapTapHelper::InitTapAds() {
    mainThreadId = currentThreadNumber();
    const auto& s = engine::settings();
    auto key = s.secretFor("tapAdMediaKey", "the publisher ad SDK (rewarded videos)");
    if (!key) return;
    engine::PublisherAdConfig config;
    config.mediaId = s.getInt64("tapAdMediaId");
    config.mediaName = "Tessarune Tales";
    config.mediaKey = *key;
    config.mediaVersion = "1";
    config.channel = "TapTap";
    config.clientId = ClientID;
    config.debug = false;
    // The privacy answers the game gives: no location, no IMEI, the rest allowed.
    ads_.init(config, engine::PublisherAdPrivacy{}, [toMain = handoff()] {
        toMain([](TapTapHelper& self) { self.PreLoadRewardVideoAd(); });
    });
}

engine::PublisherAdRequest TapTapHelper::rewardRequest(int spaceId) const {
    engine::PublisherAdRequest request;
    request.spaceId = spaceId;
    request.extra = "{}";
    request.rewardName = "EditorRewardName";
    request.rewardAmount = 9;
    if (const UniversalUserData* record = account()) request.userId = record->OpenID;
    return request;
}

void TapTapHelper::disposeRewardVideo() {
    if (_tapRewardAd) _tapRewardAd->dispose();
    _tapRewardAd.reset();
    heldIsPreload_ = false;
}

// A video loaded ahead, so that the SDK is warm; the first request replaces it with its own.
// A request's video, loading or on screen, is kept: a request that finds the SDK not ready
// starts it once more, and that start's ready call can come while the video is watched.
void TapTapHelper::PreLoadRewardVideoAd() {
    if (_tapRewardAd && !heldIsPreload_) return;
    disposeRewardVideo();
    _tapRewardAd = ads_.createRewardVideoAd(rewardRequest(engine::settings().getInt("tapAdSpaceId")));
    heldIsPreload_ = true;
    _tapRewardAd->load({});
}

void TapTapHelper::LoadRewardVideoAd(AdsDataPtr adsData) {
    if (!adsData) return;
    setGlobalMask(true);
    const auto ticket = adWait_.begin(scheduler_, [this] { giveUpWaiting(); });
    if (ads_.isInited()) {
        requestRewardVideo(adsData, ticket);
        return;
    }
    engine::Log::info("TapAd 没有初始化!将自动初始化");
    InitTapAds();
    TimerComponent* host = Game::timer.get();
    if (!host) {
        engine::Log::error("TapAd: no host to wait for the ad SDK on; the video is not played");
        adWait_.answered(ticket);
        setGlobalMask(false);
        return;
    }
    // One look per frame until the SDK is ready, or until the request is over.
    host->startRoutine([self = engine::Ref<TapTapHelper>(this), adsData, ticket] {
        TapTapHelper* h = self.get();
        if (!h || !h->adWait_.current(ticket)) return true;
        if (!h->ads_.isInited()) return false;
        engine::Log::info("TapAd 初始化完毕");
        h->requestRewardVideo(adsData, ticket);
        return true;
    });
}

void TapTapHelper::requestRewardVideo(const AdsDataPtr& adsData, AdWaitGuard::Ticket ticket) {
    adCompleteCB = adsData->endCallback;
    disposeRewardVideo();
    auto ad = ads_.createRewardVideoAd(rewardRequest(adsData->tapAD ? adsData->tapAD->verticleID : 0));
    _tapRewardAd = ad;
    heldIsPreload_ = false;
    engine::PublisherAdSdk::LoadListener listener;
    listener.onLoad = [toMain = handoff(), ad, ticket] {
        toMain([ad, ticket](TapTapHelper& self) {
            if (!self.adWait_.current(ticket)) return;
            self.adWait_.answered(ticket);
            self._tapRewardAd = ad;
            self.heldIsPreload_ = false;
            self.playRewardVideo();
        });
    };
    listener.onError = [toMain = handoff(), ticket](int code, const std::string& message) {
        toMain([ticket, code, message](TapTapHelper& self) {
            if (!self.adWait_.current(ticket)) return;
            self.adWait_.answered(ticket);
            setGlobalMask(false);
            engine::Log::error("加载激励视频错误! 错误 code: " + std::to_string(code) +
                               " message: " + (message.empty() ? std::string("NULL") : message));
        });
    };
    ad->load(std::move(listener));
}

void TapTapHelper::playRewardVideo() {
    if (!ads_.isInited()) {
        engine::Log::warning("TapAd 需要先初始化!");
        setGlobalMask(false);
        return;
    }
    if (!_tapRewardAd) {
        setGlobalMask(false);
        engine::Log::error("[Editor::AD] 未加载好视频,无法播放!");
        return;
    }
    const auto toMain = handoff();
    auto hideMask = [toMain] { toMain([](TapTapHelper&) { lowerMaskAfterVideo(); }); };
    engine::PublisherAdSdk::InteractionListener listener;
    listener.onClose = [toMain, ad = std::weak_ptr<RewardVideo>(_tapRewardAd)] {
        toMain([ad](TapTapHelper& self) {
            lowerMaskAfterVideo();
            if (self._tapRewardAd && self._tapRewardAd == ad.lock()) self.disposeRewardVideo();
        });
    };
    listener.onVideoComplete = hideMask;
    listener.onVideoError = hideMask;
    listener.onSkip = hideMask;
    // Whatever the verify flag says, a verified reward completes the video. The report goes
    // straight to the root's hand-off, from whatever thread the SDK uses; the root outlives the
    // SDK's threads, which are joined before the game shuts down. It is made before the
    // mask-down is sent, so that the mask-down sees it and holds the mask.
    listener.onRewardVerify = [hideMask, root = Game::root.get(), thread = mainThreadId](bool, int, const std::string&, int,
                                                                                          const std::string&) {
        if (root) root->onRewardedVideoAdPlayClosed(thread, true);
        hideMask();
    };
    auto ad = _tapRewardAd;  // the listener may drop the held one while the show runs
    ad->show(std::move(listener));
}

void TapTapHelper::giveUpWaiting() {
    disposeRewardVideo();
    setGlobalMask(false);
    engine::Log::error("TapAd: the ad SDK did not answer within " + std::to_string(static_cast<int>(AdWaitGuard::kBoundSeconds)) +
                       " s; the video request was dropped");
}

std::string TapTapHelper::GetSign(int timestamp, const std::string& nonceStr) const {
    return engine::giftCodeSign(timestamp, nonceStr, ClientID);
}
