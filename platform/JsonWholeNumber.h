#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

// A whole number that a service may send as a JSON number or as a decimal text ("42"); nothing
// for anything else, including fractions and numbers outside the 64-bit range.
std::optional<std::int64_t> jsonWholeNumber(const nlohmann::json& value);
