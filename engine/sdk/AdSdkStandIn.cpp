/*
 * Stores the settings prefix, overlay and scheduler at construction; configure then replaces the
 * three answers, handing fromSettings each current answer along with its prefixed key.
 */
#include "engine/sdk/AdSdkStandIn.h"

#include "engine/settings/Settings.h"

namespace engine {

AdSdkStandIn::AdSdkStandIn(std::string settingsPrefix, SdkScheduler* scheduler, VideoOverlay& overlay)
    : prefix_(std::move(settingsPrefix)), overlay_(overlay), runner_(scheduler) {}

void AdSdkStandIn::configure(const Settings& s) {
    initAnswer = SdkAnswer::fromSettings(s, prefix_ + "Init", initAnswer);
    loadAnswer = SdkAnswer::fromSettings(s, prefix_ + "Load", loadAnswer);
    showAnswer = SdkAnswer::fromSettings(s, prefix_ + "Show", showAnswer);
}

}  // namespace engine
