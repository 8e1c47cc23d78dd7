/*
 * Translates the three configuration enums to and from their member names. Each enum has one table
 * that serves both directions, so a name and its value cannot drift apart. The tables are separate
 * because names overlap: "TapTap" is both a publishing channel and an age check, yet
 * parseAdsChannel("TapTap") finds nothing, since its table has "Tap".
 */
#include "app/RootConfig.h"

#include <array>
#include <utility>

namespace {

template <class E, std::size_t N>
std::string_view nameIn(const std::array<std::pair<std::string_view, E>, N>& names, E value) {
    for (const auto& [name, v] : names)
        if (v == value) return name;
    // An empty view marks a value without a row; names that are found point at string literals and
    // stay valid for the whole run.
    return {};
}

template <class E, std::size_t N>
std::optional<E> valueIn(const std::array<std::pair<std::string_view, E>, N>& names, std::string_view name) {
    for (const auto& [n, v] : names)
        if (n == name) return v;
    return std::nullopt;
}

// The count has to match the rows: a larger one would leave blank rows pairing an empty name with
// the enumerator of value 0, and a smaller one does not compile.
constexpr std::array<std::pair<std::string_view, EPubChannel>, 5> kPubChannels{{
    {"TapTap", EPubChannel::TapTap},
    {"JiuYou", EPubChannel::JiuYou},
    {"Wechat", EPubChannel::Wechat},
    {"HaoYou", EPubChannel::HaoYou},
    {"APPLE", EPubChannel::APPLE},
}};
constexpr std::array<std::pair<std::string_view, EAdsChannel>, 2> kAdsChannels{{
    {"CSJ", EAdsChannel::CSJ},
    {"Tap", EAdsChannel::Tap},
}};
constexpr std::array<std::pair<std::string_view, EAntiAddictType>, 2> kAntiAddictTypes{{
    {"TapTap", EAntiAddictType::TapTap},
    {"Inner", EAntiAddictType::Inner},
}};

}  // namespace

std::string_view enumName(EPubChannel value) { return nameIn(kPubChannels, value); }
std::string_view enumName(EAdsChannel value) { return nameIn(kAdsChannels, value); }
std::string_view enumName(EAntiAddictType value) { return nameIn(kAntiAddictTypes, value); }
std::optional<EPubChannel> parsePubChannel(std::string_view name) { return valueIn(kPubChannels, name); }
std::optional<EAdsChannel> parseAdsChannel(std::string_view name) { return valueIn(kAdsChannels, name); }
std::optional<EAntiAddictType> parseAntiAddictType(std::string_view name) { return valueIn(kAntiAddictTypes, name); }
