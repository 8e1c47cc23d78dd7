#pragma once

#include <memory>
#include <string>

#include "platform/BasePlat.h"

// Chooses the platform object for the platform the engine runs as (editor, Android, iOS).
class PlatMgr {
public:
    // "editor", "android" or "ios" (a TPlat value).
    std::string platTag;
    // The publishing channel's member name ("TapTap", ...), for telemetry.
    std::string channel;
    std::unique_ptr<BasePlat> plat;

    // Picks platTag and plat, then runs plat->init().
    void init();
};
