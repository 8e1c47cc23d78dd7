#include "platform/TapTapHelper.h"

#include "data/tables/TConstant.h"
#include "engine/core/Log.h"
#include "engine/sdk/PublisherAdSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/settings/Settings.h"
#include "platform/FrameSdkScheduler.h"
#include "platform/ThreadNumber.h"

namespace {

std::string describe(const engine::SdkError& error) { return std::to_string(error.code) + " " + error.message; }

}  // namespace

TapTapHelper::TapTapHelper(engine::PublisherSdk& sdk, engine::PublisherAdSdk& ads, FrameSdkScheduler& scheduler)
    : ClientID(engine::settings().getString("tapClientId")), sdk_(sdk), ads_(ads), scheduler_(scheduler) {}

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
    // Pre-loading a video on ready comes with the rewarded videos.
    ads_.init(config, engine::PublisherAdPrivacy{}, [] {});
}

void TapTapHelper::GetNoticeRedPoint(std::function<void()> newNoticeCB) {
    engine::Ref<TapTapHelper> self(this);
    FrameSdkScheduler* scheduler = &scheduler_;
    sdk_.queryBadgeDetails([self, scheduler, cb = std::move(newNoticeCB)](std::optional<engine::NoticeBadgeDetails> details,
                                                                          std::optional<engine::SdkError> error) {
        scheduler->runOnMainThread([self, cb, details, error] {
            if (!self) return;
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
    engine::Ref<TapTapHelper> self(this);
    FrameSdkScheduler* scheduler = &scheduler_;
    auto opened = [self, scheduler, cb = std::move(opensuccessCB)](bool ok, std::optional<engine::SdkError> error) {
        scheduler->runOnMainThread([self, cb, ok, error] {
            if (!self) return;
            if (error || !ok) {
                engine::Log::error("OpenNoticeFaild:" + (error ? describe(*error) : std::string("0 not opened")));
                return;
            }
            engine::Log::info("OpenNoticeSuccess");
            if (cb) cb();
        });
    };
    auto closed = [self, scheduler] {
        scheduler->runOnMainThread([self] {
            if (self) engine::Log::info("NoticeClosed");
        });
    };
    sdk_.openNoticePanel(std::move(opened), std::move(closed));
}
