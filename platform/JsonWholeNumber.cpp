/*
 * Reads a signed 64-bit whole number from a JSON number or a text.
 */
#include "platform/JsonWholeNumber.h"

#include <charconv>
#include <string>

std::optional<std::int64_t> jsonWholeNumber(const nlohmann::json& value) {
    // Tested first because is_number_integer also accepts unsigned values, and 9223372036854775808
    // would wrap to a negative number there.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        std::int64_t v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole text must be used: "42" gives 42, "42a" nothing.
        if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        return v;
    }
    return std::nullopt;
}
