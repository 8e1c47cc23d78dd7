#include "platform/BasePlat.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/event/EventMgr.h"
#include "app/scene/SceneMgr.h"
#include "data/player/DataMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/CSJHelper.h"
#include "platform/GlobalMask.h"
#include "platform/NetMgr.h"
#include "platform/SDKMgr.h"
#include "platform/TapTapHelper.h"

namespace {

TapTapHelper* publisher() { return Game::sdkMgr ? Game::sdkMgr->TapTapHelper.get() : nullptr; }

// After a failed real-name request: the loading scene, listening, shows its login button, whose
// tap runs the login again.
void offerLoginAgain() {
    if (Game::evnetMgr) Game::evnetMgr->sendEvent(EEvent::offerLoginAgain);
}

}  // namespace

void BasePlat::adsPlay(const std::string& tag) {
    // A video whose end was reported but not yet handed to the game (its mask can be down when
    // the report came after the video's mask-down; otherwise the mask stays up until the
    // hand-off, see SDKMgr::holdMaskUntilHandOff) completes first, under its own placement:
    // the new request would otherwise take its grant, and its own report would be lost in the
    // flag already set. A request for that same placement is a tap that came as the video
    // closed: its grant answers it, and no second video plays (an offer that closes as it grants
    // would take nothing from it).
    if (Root* root = Game::root.get(); root && Game::sdkMgr) {
        const std::string granting = advTag;
        if (Game::sdkMgr->handOffAd(*root) && granting == tag) return;
    }
    advTag = tag;
    NativeData* record = Game::dataMgr ? Game::dataMgr->nativeData.get() : nullptr;
    if (record && record->adsIgnore) {
        AdsData = nullptr;
        adsFinish();
        setGlobalMask(false);
        return;
    }
    engine::Ref<BasePlat> self(this);
    AdsData = ::AdsData::create([self] {
        if (BasePlat* plat = self.get()) plat->adsFinish();
    });
    Root* root = Game::root.get();
    if (!root || !Game::sdkMgr) {
        engine::Log::error("adsPlay: the game has no root or SDK manager; no video plays");
        return;
    }
    const auto& s = engine::settings();
    switch (root->adsChannel) {
        case EAdsChannel::Tap:
            AdsData->tapAD.emplace(s.getInt("tapAdSpaceId"));
            if (auto* helper = publisher()) helper->LoadRewardVideoAd(AdsData);
            break;
        case EAdsChannel::CSJ:
            AdsData->csj.emplace(s.getString("pangleAndroidSlotId"), s.getString("pangleIosSlotId"));
            if (auto* helper = Game::sdkMgr->CsjHelper.get()) helper->LoadRewardAd(AdsData);
            break;
    }
    Game::sdkMgr->holdMaskUntilHandOff(*root);
}

void BasePlat::adsFinish() {
    if (Game::dataMgr && Game::dataMgr->nativeData) Game::dataMgr->nativeData->addAdvCount();
    if (Game::evnetMgr) Game::evnetMgr->sendEvent(EEvent::adsFinish, BaseData::createString(advTag));
}

void BasePlat::loginOnDevice() {
    Root* root = Game::root.get();
    if (!root) return;
    if (root->pubChannel == EPubChannel::TapTap) loginWithPublisher();
    else if (root->antiDictType == EAntiAddictType::Inner) loginWithRealName();
    else if (root->antiDictType == EAntiAddictType::TapTap) loginWithKitOnly();
}

void BasePlat::loginWithPublisher() {
    TapTapHelper* helper = publisher();
    if (!helper) {
        engine::Log::error("login: there is no publisher SDK wrapper");
        return;
    }
    helper->InitAntiAddict();
    helper->TryLoginByTapTap();
}

void BasePlat::loginWithRealName() {
    if (!Game::netMgr) {
        engine::Log::error("login: there is no network manager for the real-name check");
        return;
    }
    Game::netMgr->CheckRealName([] { Game::evnetMgr->sendEvent(EEvent::loginFinish, nullptr); }, offerLoginAgain);
}

void BasePlat::loginWithKitOnly() {
    TapTapHelper* helper = publisher();
    NativeData* record = Game::dataMgr ? Game::dataMgr->nativeData.get() : nullptr;
    if (!helper || !record) {
        engine::Log::error("login: there is no publisher SDK wrapper or save record");
        return;
    }
    // The kit checks the install's player; give it the same id the real-name check would.
    if (record->localUserID.empty()) {
        auto* device = engine::Engine::instance().subsystem<engine::Device>();
        if (device) record->SetIosLocalUserID(device->deviceId());
    }
    helper->InitAntiAddict();
    helper->StartupAntiAddict(record->localUserID, false);
}
