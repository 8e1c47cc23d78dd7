#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// XXTEA as published, in its common byte form: the key is the key text's bytes padded with
// zero bytes or cut to 16; the data is packed into little-endian 32-bit words (the last one
// padded with zero bytes) followed by one word holding the data's length in bytes; the
// result is every word, length word included, as little-endian bytes. Empty data stays empty.
std::string xxteaEncrypt(std::string_view data, std::string_view key);

// The reverse. Nothing when the input is not a whole number of words, is too short, or its
// length word does not fit (a wrong key or damaged data); empty input gives empty output.
std::optional<std::string> xxteaDecrypt(std::string_view data, std::string_view key);

}  // namespace engine
