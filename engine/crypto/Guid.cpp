/*
 * Draws 16 random bytes, stamps the GUID version and variant bits into them and writes them out as
 * hex.
 */
#include "engine/crypto/Guid.h"

#include <random>

#include <openssl/rand.h>

namespace engine {

std::string newGuidHex() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        // OpenSSL's generator is not seeded: fall back to the system's.
        std::random_device device;
        for (auto& b : bytes) b = static_cast<unsigned char>(device());
    }
    // Byte 6 becomes 0x4? and byte 8 0x80 to 0xbf, so digit 13 is '4' and digit 17 one of 8, 9, a
    // or b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (auto b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 0x0f];
    }
    return out;
}

}  // namespace engine
