/*
 * Ties the root object's life to the game: onCreate settles the configuration, listens to the log
 * and adds the timer, start hands over to startGame, and update and lateUpdate run the registered
 * steps. Configuration has two layers, the template's values from readFields and the settings laid
 * over them by applySettings. The log listener stays registered from onCreate to onDestroy and
 * feeds LogError, which lets one error through and latches isError.
 */
#include "app/Root.h"

#include "app/timer/TimerComponent.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/settings/Settings.h"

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

// Names must match exactly: a pubChannel setting of "Wechat" selects EPubChannel::Wechat, while
// "wechat" parses to nothing, so the field keeps its value and a warning is logged.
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
    // The current value is the fallback, so an absent setting changes nothing.
    simulateLogin = s.getBool("simulateLogin", simulateLogin);
}

void Root::onCreate() {
    applySettings();
    // The listener holds a Ref and asks it at each entry, so it does not call into a root that is
    // gone.
    engine::Ref<Root> self(this);
    logListener_ = engine::Log::addListener([self](const std::string& message, const std::string& trace, engine::LogKind kind) {
        if (Root* root = self.get()) root->LogError(message, trace, kind);
    });
    time().setTargetFrameRate(60);
    // Has to be done in onCreate: Game::init, run from start, looks this component up on the
    // object.
    object().addComponent<TimerComponent>();
    if (globalMask) globalMask->setActive(false);
    if (auto* device = engine().subsystem<engine::Device>()) device->setHapticsEnabled(true);
}

void Root::start() {
    if (startGame) startGame(*this);
}

void Root::addFrameStep(std::string name, std::function<void()> run) {
    frameSteps_.push_back({std::move(name), std::move(run)});
}

void Root::addEndOfFrameStep(std::string name, std::function<void()> run) {
    endOfFrameSteps_.push_back({std::move(name), std::move(run)});
}

// The log listener and isError are left as they are, so a first error after this still sets the
// latch but is sent nowhere.
void Root::clearStartUpHooks() {
    frameSteps_.clear();
    endOfFrameSteps_.clear();
    errorReporter = nullptr;
}

// The steps run in the order the start-up registered them.
void Root::update() {
    for (std::size_t i = 0; i < frameSteps_.size(); ++i) frameSteps_[i].run();
}

void Root::lateUpdate() {
    for (std::size_t i = 0; i < endOfFrameSteps_.size(); ++i) endOfFrameSteps_[i].run();
}

void Root::onDestroy() {
    engine::Log::removeListener(logListener_);
    logListener_ = -1;
}

void Root::LogError(const std::string& logMessage, const std::string& stackTrace, engine::LogKind logType) {
    // Also turns away the info entry written below, which the listener would otherwise bring back
    // here as a new report.
    if (logType != engine::LogKind::Error && logType != engine::LogKind::Exception) return;
    if (isError) return;
    // Latched first, so that a failure while reporting cannot report again.
    isError = true;
    std::string message = " LogError:" + logMessage + "stackTrace: " + stackTrace;
    engine::Log::info(message);
    // Before the start-up has pointed the reporter at the telemetry sender, the error only sets
    // the latch.
    if (errorReporter) errorReporter(message);
}

void Root::onRewardedVideoAdPlayClosed(int threadId, bool isReward) {
    adCallbackTrigger.report(isReward);
    engine::Log::info("当前广告Thread:" + std::to_string(threadId));
}

// Tests the current engine as well as the device, so a call with no engine running does nothing.
void Root::TestVibration() {
    if (auto* engine = engine::Engine::current())
        if (auto* device = engine->subsystem<engine::Device>()) device->vibrate();
}
