/*
 * Joins the three inputs in a fixed order, with no separator, and hashes them through sha1Hex.
 */
#include "engine/crypto/GiftCodeSign.h"

#include "engine/crypto/Hash.h"

namespace engine {

std::string giftCodeSign(long long unixSeconds, std::string_view nonce, std::string_view clientId) {
    std::string text = std::to_string(unixSeconds);
    text += nonce;
    text += clientId;
    return sha1Hex(text);
}

}  // namespace engine
