#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
}

// What the main screens need of the platform services, in one place: rewarded videos, the
// publisher account shown on the top bar and the profile, and the publisher's notice board.
//
// Rewarded videos: a screen registers for EEvent::adsFinish first and then calls adsPlay,
// because in editor runs (and under the ad-free service) the event comes inside the call.
// adsPlay goes to the platform object's adsPlay. Tests point `adsPlayHook` at a stand-in.
class ScreenPlatform {
public:
    ScreenPlatform() = delete;

    // When set, adsPlay calls only this.
    static inline std::function<void(const std::string& tag)> adsPlayHook;

    // Requests the rewarded video of a placement (a TAds value).
    static void adsPlay(const std::string& tag);
    // What the platform does when a video has been watched: counts it, then sends adsFinish
    // with the placement in sValue.
    static void finishAds(const std::string& tag);

    // The publisher account: empty without a publisher login.
    static std::string nickname();
    static std::string shortId();
    // Draws the account's avatar into `image`; without an account the image keeps its sprite.
    static void setAvatar(engine::Image& image);

    // Opens the publisher's notice board (the publishing channel is the caller's to check).
    static void openNoticePanel();
    // The developer panel's test video on the second ad network, outside the placements: no
    // adsFinish and no telemetry; `onEnd` runs when it was watched.
    static void playSecondNetworkTestVideo(std::function<void()> onEnd);
};
