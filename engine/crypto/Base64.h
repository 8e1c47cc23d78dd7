#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet) with "=" padding.
std::string base64Encode(std::string_view bytes);

// Strict: only the standard alphabet, a length that is a multiple of four, padding only at
// the end, and unused bits zero. Anything else (spaces and line breaks included) is rejected.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine
