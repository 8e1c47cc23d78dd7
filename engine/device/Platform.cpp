/*
 * Translates platforms to tags and back, with the spelling kept in platformTag alone.
 */
#include "engine/device/Platform.h"

namespace engine {

std::string_view platformTag(Platform platform) {
    switch (platform) {
        case Platform::Editor: return "editor";
        case Platform::Android: return "android";
        case Platform::Ios: return "ios";
    }
    return "editor";
}

// The match is exact, case included. A new platform has to be added to this list too, or its tag
// will not parse.
std::optional<Platform> parsePlatform(std::string_view tag) {
    for (Platform p : {Platform::Editor, Platform::Android, Platform::Ios})
        if (platformTag(p) == tag) return p;
    return std::nullopt;
}

}  // namespace engine
