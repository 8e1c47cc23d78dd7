#include "app/Root.h"

#include <SDL_keycode.h>

#include "app/Game.h"
#include "app/tags/TLayer.h"
#include "app/tags/TLog.h"
#include "app/tags/TPlat.h"
#include "app/timer/TimerComponent.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "platform/CSJHelper.h"
#include "platform/LogMgr.h"
#include "platform/PlatMgr.h"
#include "platform/SDKMgr.h"
#include "platform/TapTapHelper.h"

Root::Root() = default;

namespace {

// A configuration value by member name; an unknown name is an error and keeps the old value.
template <class E, class Parse>
void readConfig(engine::FieldReader& r, const char* key, Parse parse, E& field) {
    std::string name;
    if (!r.read(key, name)) return;
    if (auto value = parse(name)) field = *value;
    else engine::Log::error(r.context() + "." + key + ": '" + name + "' names no value");
}

}  // namespace

void Root::readFields(engine::FieldReader& r) {
    r.part("UIRoot", UIRoot);
    r.part("textRoot", textRoot);
    r.part("curtain", curtain);
    r.part("globalMask", globalMask);
    r.part("follow", follow);
    r.part("defImgObj", defImgObj);
    readConfig(r, "pubChannel", parsePubChannel, pubChannel);
    readConfig(r, "adsChannel", parseAdsChannel, adsChannel);
    readConfig(r, "antiDictType", parseAntiAddictType, antiDictType);
    r.read("simulateLogin", simulateLogin);
}

void Root::applySettings() {
    const auto& s = engine::settings();
    auto take = [&](const char* key, auto parse, auto& field) {
        if (!s.has(key)) return;
        std::string name = s.getString(key);
        if (auto value = parse(name)) field = *value;
        else engine::Log::warning(std::string("Root: the setting ") + key + " = '" + name + "' names no value; keeping '" +
                                  std::string(enumName(field)) + "'");
    };
    take("pubChannel", parsePubChannel, pubChannel);
    take("adsChannel", parseAdsChannel, adsChannel);
    take("antiDictType", parseAntiAddictType, antiDictType);
    simulateLogin = s.getBool("simulateLogin", simulateLogin);
}

void Root::onCreate() {
    applySettings();
    engine::Ref<Root> self(this);
    logListener_ = engine::Log::addListener([self](const std::string& message, const std::string& trace, engine::LogKind kind) {
        if (Root* root = self.get()) root->LogError(message, trace, kind);
    });
    time().setTargetFrameRate(60);
    object().addComponent<TimerComponent>();
    if (globalMask) globalMask->setActive(false);
    if (auto* device = engine().subsystem<engine::Device>()) device->setHapticsEnabled(true);
}

void Root::start() { Game::init(this); }

bool Root::managersReady() {
    bool ready = Game::dataMgr && Game::dataMgr->modShopData && Game::platMgr && Game::uiMgr;
    if (!ready && !reportedMissingManagers_) {
        reportedMissingManagers_ = true;
        engine::Log::error("Root: the game did not finish starting (a manager is missing); the per-frame steps are skipped");
    }
    return ready;
}

void Root::update() {
    if (!managersReady()) return;
    if (Game::platMgr->platTag == TPlat::editor) {
        auto* input = engine().subsystem<engine::Input>();
        if (input && input->keyWentDown(SDLK_p)) {
            if (Game::uiMgr->checkActiveLayer(TLayer::DebugLayer)) Game::uiMgr->closeLayer(TLayer::DebugLayer);
            else Game::uiMgr->openLayer(TLayer::DebugLayer, 99, nullptr);
        }
    }
    Game::dataMgr->checkPowerBack();
    Game::dataMgr->modShopData->checkShopCrystalRefreshTime();
    if (Game::platMgr->platTag != TPlat::editor) OnAdsMainThreadCallback();
}

void Root::lateUpdate() {
    // However many changes the frame made, the record is written once, after all of them.
    if (!NativeData::isSave || !Game::dataMgr || !Game::dataMgr->nativeData) return;
    Game::dataMgr->nativeData->saveData();
    ++saves_;
}

void Root::onDestroy() {
    engine::Log::removeListener(logListener_);
    logListener_ = -1;
}

void Root::LogError(const std::string& logMessage, const std::string& stackTrace, engine::LogKind logType) {
    if (logType != engine::LogKind::Error && logType != engine::LogKind::Exception) return;
    if (isError) return;
    // Latched first, so that a failure while reporting cannot report again.
    isError = true;
    std::string message = " LogError:" + logMessage + "stackTrace: " + stackTrace;
    engine::Log::info(message);
    // Before the telemetry sender and what it reads exist, the error only sets the latch.
    if (Game::logMgr && Game::platMgr && Game::dataMgr)
        Game::logMgr->sendLog(LogErrorData::create(TLog::errorInfo, message));
}

void Root::onRewardedVideoAdPlayClosed(int threadId, bool isReward) {
    adCallbackTrigger.report(isReward);
    engine::Log::info("当前广告Thread:" + std::to_string(threadId));
}

void Root::OnAdsMainThreadCallback() {
    if (!adCallbackTrigger.take() || !Game::sdkMgr) return;
    std::function<void()>* slot = nullptr;
    if (adsChannel == EAdsChannel::Tap && Game::sdkMgr->TapTapHelper) slot = &Game::sdkMgr->TapTapHelper->adCompleteCB;
    if (adsChannel == EAdsChannel::CSJ && Game::sdkMgr->CsjHelper) slot = &Game::sdkMgr->CsjHelper->adCompleteCB;
    if (!slot || !*slot) return;
    // Cleared before it runs: a stray late report cannot grant the same video twice.
    auto completion = std::move(*slot);
    *slot = nullptr;
    completion();
}

void Root::TestVibration() {
    if (auto* engine = engine::Engine::current())
        if (auto* device = engine->subsystem<engine::Device>()) device->vibrate();
}
