#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/event/BaseData.h"

// One rewarded-video request, made anew for every adsPlay: where the video comes from (the
// second network's slot ids or the publisher's ad space) and what runs once it was watched.
class AdsData : public BaseData {
public:
    // The second ad network's rewarded-video slots (settings pangleAndroidSlotId, pangleIosSlotId).
    class CSJ {
    public:
        CSJ(std::string androidSlotID, std::string iosSlotID)
            : androidSlotID(std::move(androidSlotID)), iosSlotID(std::move(iosSlotID)) {}
        std::string androidSlotID;
        std::string iosSlotID;
    };
    // The publisher's rewarded-video space (setting tapAdSpaceId).
    class TapAD {
    public:
        explicit TapAD(int verticleID) : verticleID(verticleID) {}
        int verticleID;
    };

    std::optional<CSJ> csj;
    std::optional<TapAD> tapAD;
    // Runs on the main thread when the video has been watched (the platform's adsFinish).
    std::function<void()> endCallback;
    std::string noticeTxt;

    static std::shared_ptr<AdsData> create(std::function<void()> endCallback);
};

using AdsDataPtr = std::shared_ptr<AdsData>;
