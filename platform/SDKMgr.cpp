#include "platform/SDKMgr.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/tags/TPlat.h"
#include "engine/core/Engine.h"
#include "engine/settings/Settings.h"
#include "platform/CSJHelper.h"
#include "platform/GlobalMask.h"
#include "platform/PlatMgr.h"
#include "platform/TapTapHelper.h"

SDKMgr::SDKMgr()
    : pangle_(std::make_unique<engine::PangleAdSdk>(&scheduler_)),
      publisher_(std::make_unique<engine::PublisherSdk>(&scheduler_)),
      publisherAds_(std::make_unique<engine::PublisherAdSdk>(&scheduler_)) {}

SDKMgr::~SDKMgr() {
    // The wrappers go first; then each SDK joins its threads as it is destroyed.
    TapTapHelper.reset();
    CsjHelper.reset();
    publisherAds_.reset();
    publisher_.reset();
    pangle_.reset();
}

void SDKMgr::Init() {
    if (auto* engine = engine::Engine::current()) scheduler_.attach(*engine);
    const auto& s = engine::settings();
    pangle_->configure(s);
    publisher_->configure(s);
    publisherAds_->configure(s);
    InitCSJHelper();
    InitTaptapHelper();
}

bool SDKMgr::handOffAd(Root& root) {
    if (Game::platMgr && Game::platMgr->platTag == TPlat::editor) return false;
    if (!root.adCallbackTrigger.take()) return false;
    // Down before the completion runs: a completion that asks for another video raises its own.
    if (maskHeld_) {
        maskHeld_ = false;
        setGlobalMask(false);
    }
    std::function<void()>* slot = nullptr;
    if (root.adsChannel == EAdsChannel::Tap && TapTapHelper) slot = &TapTapHelper->adCompleteCB;
    if (root.adsChannel == EAdsChannel::CSJ && CsjHelper) slot = &CsjHelper->adCompleteCB;
    if (!slot || !*slot) return false;
    // Cleared before it runs: a stray late report cannot grant the same video twice.
    auto completion = std::move(*slot);
    *slot = nullptr;
    completion();
    return true;
}

bool SDKMgr::holdMaskUntilHandOff(Root& root) {
    // Editor runs hand nothing off (their videos grant inside the request): nothing would lower it.
    if (Game::platMgr && Game::platMgr->platTag == TPlat::editor) return false;
    if (!root.adCallbackTrigger.pending()) return false;
    maskHeld_ = true;
    setGlobalMask(true);
    return true;
}

void SDKMgr::InitCSJHelper() {
    CsjHelper = std::make_unique<::CSJHelper>(*pangle_, scheduler_);
    CsjHelper->Init();
}

void SDKMgr::InitTaptapHelper() {
    TapTapHelper = std::make_unique<::TapTapHelper>(*publisher_, *publisherAds_, scheduler_);
    TapTapHelper->Init();
}
