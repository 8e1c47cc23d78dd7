#pragma once

#include <string>
#include <string_view>

namespace engine {

// Digests of the bytes of a text (the game's texts are UTF-8), as lower-case hexadecimal
// digits: 32 for MD5, 40 for SHA-1.
std::string md5Hex(std::string_view bytes);
std::string sha1Hex(std::string_view bytes);

}  // namespace engine
