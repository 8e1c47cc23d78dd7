#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The platform the game runs as. A desktop build is `Editor` unless its settings say otherwise;
// `Android` and `Ios` run the device paths with the SDK stand-ins.
enum class Platform { Editor, Android, Ios };

// "editor", "android", "ios".
std::string_view platformTag(Platform platform);
std::optional<Platform> parsePlatform(std::string_view tag);

}  // namespace engine
