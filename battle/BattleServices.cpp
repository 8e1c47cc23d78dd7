/*
 * Forwards battle requests to hooks that start-up code fills in, and decides from the engine's
 * device whether this is an editor run.
 */
#include "battle/BattleServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/settings/Settings.h"

void BattleServices::adsPlay(const std::string& adsTag) {
    if (adsPlayHook) adsPlayHook(adsTag);
    else engine::Log::error("BattleServices: no platform to play the video '" + adsTag + "'");
}

void BattleServices::sendWatchAds(const std::string& adsTag, const std::string& state) {
    if (watchAdsHook) watchAdsHook(adsTag, state);
}

void BattleServices::sendQuitBattle() {
    if (quitBattleHook) quitBattleHook();
}

bool BattleServices::isEditor() {
    engine::Engine* engine = engine::Engine::current();
    auto* device = engine ? engine->subsystem<engine::Device>() : nullptr;
    // A missing engine or device counts as an editor run, so debugPanelAllowed() then returns true
    // without reading the settings.
    return !device || device->platform() == engine::Platform::Editor;
}

bool BattleServices::debugPanelAllowed() { return isEditor() || engine::settings().getBool("debugPanel"); }
