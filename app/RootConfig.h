#pragma once

#include <optional>
#include <string_view>

// The build's configuration, set on the root object (and overridable by the settings keys of
// the same names): which channel the game is published on, which network plays rewarded
// videos, and which age check runs off the publisher's channel. The values are fixed: they
// are compared and sent in telemetry by member name.
enum class EPubChannel { TapTap = 0, JiuYou = 1, Wechat = 2, HaoYou = 3, APPLE = 4 };
enum class EAdsChannel { CSJ = 0, Tap = 1 };
enum class EAntiAddictType { TapTap = 0, Inner = 1 };

// Member names ("TapTap", "CSJ", "Inner", ...), and back; nothing for a name that is none.
std::string_view enumName(EPubChannel value);
std::string_view enumName(EAdsChannel value);
std::string_view enumName(EAntiAddictType value);
std::optional<EPubChannel> parsePubChannel(std::string_view name);
std::optional<EAdsChannel> parseAdsChannel(std::string_view name);
std::optional<EAntiAddictType> parseAntiAddictType(std::string_view name);
