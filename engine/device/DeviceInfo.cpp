/*
 * Describes this machine from its host name, uname and machine-id files. Name and model fall back
 * to "desktop", and the id to the host name, so a missing source does not stop the game.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include <openssl/evp.h>

namespace engine {
namespace {

// A file that cannot be read gives an empty text, which ofThisMachine takes as the cue to try its
// next source.
std::string firstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// bytes counts digest bytes, not digits: 16 gives 32 of SHA-256's 64 digits.
std::string hexDigest(const std::string& text, std::size_t bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes && i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

}  // namespace

DeviceInfo DeviceInfo::ofThisMachine() {
    DeviceInfo info;
    std::array<char, 256> host{};
    // The last byte is held back and stays zero, so a cut-off name is still terminated.
    if (gethostname(host.data(), host.size() - 1) == 0) info.name = host.data();
    if (info.name.empty()) info.name = "desktop";

    utsname u{};
    info.model = uname(&u) == 0 ? std::string(u.sysname) + " " + u.machine : "desktop";

    std::string machine = firstLine("/etc/machine-id");
    if (machine.empty()) machine = firstLine("/var/lib/dbus/machine-id");
    // In this case the id changes when the host is renamed.
    if (machine.empty()) machine = "host:" + info.name;
    // Salted, so the id given to services cannot be matched with the machine's own id.
    info.id = hexDigest("game device id\n" + machine, 16);
    return info;
}

}  // namespace engine
