/*
 * Encrypts and decrypts byte strings with XXTEA. Bytes are packed into 32-bit words, a length word
 * is appended, and the words are mixed in place over several rounds before being unpacked again.
 * Decryption runs the same rounds backwards and then uses the recovered length word both to cut
 * off the padding and to notice a wrong key or damaged data.
 */
#include "engine/crypto/Xxtea.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kDelta = 0x9e3779b9u;

using Key = std::array<std::uint32_t, 4>;

// The lowest byte comes first, and bytes past the available ones count as zero: "ab" alone loads
// as 0x00006261.
std::uint32_t loadWord(const unsigned char* p, std::size_t available) {
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < 4 && i < available; ++i) w |= std::uint32_t(p[i]) << (8 * i);
    return w;
}

std::vector<std::uint32_t> toWords(std::string_view bytes) {
    std::vector<std::uint32_t> words((bytes.size() + 3) / 4);
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = loadWord(p + 4 * i, bytes.size() - 4 * i);
    return words;
}

// A length below four times the word count drops the padding and the length word. It must not be
// larger, as words is indexed without a check.
std::string toBytes(const std::vector<std::uint32_t>& words, std::size_t length) {
    std::string out(length, '\0');
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<char>((words[i / 4] >> (8 * (i % 4))) & 0xff);
    return out;
}

Key toKey(std::string_view key) {
    unsigned char bytes[16] = {};
    for (std::size_t i = 0; i < 16 && i < key.size(); ++i) bytes[i] = static_cast<unsigned char>(key[i]);
    Key k{};
    for (std::size_t i = 0; i < 4; ++i) k[i] = loadWord(bytes + 4 * i, 4);
    return k;
}

// y is the following word and z the preceding one, with the words taken as a ring. p & 3 and e
// both lie in 0 to 3, so their XOR stays inside the key.
inline std::uint32_t mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                        const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// Both take at least two words.
void encryptWords(std::vector<std::uint32_t>& v, const Key& k) {
    const std::size_t n = v.size() - 1;
    std::uint32_t z = v[n], y, sum = 0;
    // Short data gets more rounds: 2 words take 6 + 26 = 32, while 53 words or more take 6.
    for (std::uint32_t q = 6 + 52 / static_cast<std::uint32_t>(v.size()); q > 0; --q) {
        sum += kDelta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = 0;
        for (; p < n; ++p) {
            y = v[p + 1];
            // z takes the word's new value, which feeds the mixing of the next word.
            z = v[p] += mx(sum, y, z, p, e, k);
        }
        y = v[0];
        z = v[n] += mx(sum, y, z, p, e, k);
    }
}

// Undoes encryptWords by walking the rounds and the words from last to first, so each mx call sees
// the same neighbours as it did when encrypting.
void decryptWords(std::vector<std::uint32_t>& v, const Key& k) {
    const std::size_t n = v.size() - 1;
    std::uint32_t z, y = v[0];
    const std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(v.size());
    // The product wraps modulo 2^32 just as the repeated additions did, so subtracting kDelta once
    // per round ends exactly at zero.
    for (std::uint32_t sum = rounds * kDelta; sum != 0; sum -= kDelta) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = n;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mx(sum, y, z, p, e, k);
        }
        z = v[n];
        y = v[0] -= mx(sum, y, z, p, e, k);
    }
}

}  // namespace

std::string xxteaEncrypt(std::string_view data, std::string_view key) {
    if (data.empty()) return {};
    auto words = toWords(data);
    // With the length word even one byte of data makes two words, the least encryptWords can work
    // on.
    words.push_back(static_cast<std::uint32_t>(data.size()));
    encryptWords(words, toKey(key));
    return toBytes(words, words.size() * 4);
}

std::optional<std::string> xxteaDecrypt(std::string_view data, std::string_view key) {
    if (data.empty()) return std::string();
    if (data.size() % 4 != 0 || data.size() < 8) return std::nullopt;
    auto words = toWords(data);
    decryptWords(words, toKey(key));
    const std::size_t room = (words.size() - 1) * 4;
    const std::size_t length = words.back();
    // The length must fall in the last data word. With two data words room is 8, so 5 to 8 are
    // accepted; 4 bytes would have filled just one word.
    if (length > room || length + 3 < room) return std::nullopt;
    return toBytes(words, length);
}

}  // namespace engine
