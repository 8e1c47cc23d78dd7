/*
 * Computes MD5 and SHA-1 through one helper, which has OpenSSL make the digest and then spells it
 * in hex.
 */
#include "engine/crypto/Hash.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string digestHex(const EVP_MD* type, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Sets length to the digest's real size, 16 bytes for MD5 and 20 for SHA-1; the buffer has
    // room for OpenSSL's largest.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, type, nullptr) != 1) {
        // Only a broken OpenSSL set-up gets here; an empty digest never matches anything.
        Log::error("digest failed in OpenSSL");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, with leading zeros kept: 0x0a becomes "0a".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0f];
    }
    return out;
}

}  // namespace

std::string md5Hex(std::string_view bytes) { return digestHex(EVP_md5(), bytes); }

std::string sha1Hex(std::string_view bytes) { return digestHex(EVP_sha1(), bytes); }

}  // namespace engine
