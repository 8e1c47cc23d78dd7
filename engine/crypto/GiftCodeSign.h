#pragma once

#include <string>
#include <string_view>

namespace engine {

// The signature of a gift-code submission, shared by the game and the stand-in service:
// SHA-1 (40 lower-case hex digits) of the timestamp in decimal, the nonce and the client id.
std::string giftCodeSign(long long unixSeconds, std::string_view nonce, std::string_view clientId);

}  // namespace engine
