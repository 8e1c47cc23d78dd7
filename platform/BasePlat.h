#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "platform/AdsData.h"

// The platform object: what differs between the editor and the devices, namely the login and
// rewarded videos. PlatMgr makes one at start-up and keeps it for the whole run. Main thread.
class BasePlat : public engine::Lifetime {
public:
    ~BasePlat() override = default;

    // The rewarded-video request in progress; null under the ad-free service.
    std::shared_ptr<::AdsData> AdsData;
    // The placement (a TAds value) of the last request.
    std::string advTag;

    // Runs once, when PlatMgr has chosen the platform.
    virtual void init() {}
    // Starts the platform's login path. A successful path ends, at once or later, by sending
    // loginFinish with no payload on the main thread; a failed or cancelled one sends nothing and
    // leaves the player a way to try again.
    virtual void login() {}
    // Asks for a rewarded video for the placement advTag. Register for adsFinish first: under the
    // ad-free service (and in the editor) the event comes before this returns. On a device the
    // video plays on the ad network Root::adsChannel names; a video not watched sends nothing.
    virtual void adsPlay(const std::string& advTag);
    // A watched video: counts it in the save record, then sends adsFinish with the placement.
    virtual void adsFinish();

protected:
    // The login of a device: on the publisher's channel the publisher login; elsewhere the
    // game's own real-name check (Root::antiDictType Inner) or the anti-addiction kit alone
    // (TapTap); any other kind does nothing.
    static void loginOnDevice();
    // The paths (the editor's simulated login takes the same ones).
    // The publisher login, preceded by the anti-addiction kit's set-up.
    static void loginWithPublisher();
    // The game's own real-name check; a request that fails leaves the loading scene's login
    // button for another try.
    static void loginWithRealName();
    // The anti-addiction kit alone, for the install's local user id.
    static void loginWithKitOnly();
};
