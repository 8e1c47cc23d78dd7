#pragma once

#include <functional>
#include <string>

// What the battle needs of the platform services, which it may not include: rewarded videos and
// the telemetry of videos and of a quit battle. The start-up points these at the platform layer;
// each is skipped (a video logged as refused) while unset, as in tests that leave it out.
//
// Videos: a layer registers for EEvent::adsFinish first and then calls adsPlay, because in
// editor runs the event comes inside the call.
struct BattleServices {
    BattleServices() = delete;

    // Requests the rewarded video of a placement (a TAds value).
    static inline std::function<void(const std::string& adsTag)> adsPlayHook;
    // Sends the watch-ads record of a placement with a TState value.
    static inline std::function<void(const std::string& adsTag, const std::string& state)> watchAdsHook;
    // Sends the record of a stage or tower battle the player quit (an endless run sends none).
    static inline std::function<void()> quitBattleHook;

    static void adsPlay(const std::string& adsTag);
    static void sendWatchAds(const std::string& adsTag, const std::string& state);
    static void sendQuitBattle();
    // Editor runs; the developer panel and its pause-layer button also show on a device with the
    // setting "debugPanel" on.
    static bool isEditor();
    static bool debugPanelAllowed();
};
