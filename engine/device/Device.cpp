/*
 * Holds the platform and machine description, records haptic pulses, and opens web addresses in
 * the system browser. Pulses are stamped with the engine's frame count. An address passes
 * isWebAddress, is recorded, and then goes to launch if starting a browser is allowed. That choice
 * may stay open until attached settles it from the engine's headless state.
 */
#include "engine/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// posix_spawnp is given the environment explicitly; this hands the game's own to the browser.
extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 2048;

// Only s is lowered, so the prefix has to be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

Device::Device() : Device(Options{}) {}

Device::Device(Options options)
    : platform_(options.platform),
      info_(options.info ? std::move(*options.info) : DeviceInfo::ofThisMachine()),
      launchBrowser_(options.launchBrowser) {}

void Device::attached(Engine& engine) {
    engine_ = &engine;
    // An explicit option wins over the headless default. Until this runs, openUrl treats an unset
    // choice as no.
    if (!launchBrowser_) launchBrowser_ = !engine.headless();
}

void Device::pulse(HapticKind kind) {
    if (!hapticsEnabled_) return;
    // A long run pulses without end: only the newest are kept, in room taken once.
    if (haptics_.capacity() < kKeptPulses) haptics_.reserve(kKeptPulses);
    // At 4096 entries the oldest 2048 go at once, so the rest are shifted once per 2048 pulses
    // instead of on each one.
    if (haptics_.size() == kKeptPulses) haptics_.erase(haptics_.begin(), haptics_.begin() + kKeptPulses / 2);
    // Pulses asked for before the engine is attached are stamped with frame 0.
    haptics_.push_back({kind, engine_ ? engine_->time().frameCount() : 0});
}

bool Device::isWebAddress(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    std::size_t rest = 0;
    if (startsWithNoCase(url, "https://")) rest = 8;
    else if (startsWithNoCase(url, "http://")) rest = 7;
    else return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;  // no host
    // Bytes of 0x80 and above pass, because the unsigned loop variable keeps them from comparing
    // as negative.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

OpenUrlResult Device::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        Log::error("device: refused to open an address that is not an http or https web address");
        return {false, "not an http or https web address"};
    }
    std::string address(url);
    // Recorded before launching, so the address stays listed even if the browser cannot be
    // started.
    openedUrls_.push_back(address);
    if (!launchBrowser_.value_or(false)) return {true, {}};
    return launch(address);
}

OpenUrlResult Device::launch(const std::string& url) {
    // The address is one argument of its own; it starts with "http", so it cannot pass for an
    // option of xdg-open.
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // The error number is returned rather than left in errno, hence strerror(rc) below.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::error(std::string("device: could not start the system browser: ") + std::strerror(rc));
        return {false, "could not start the system browser"};
    }
    // Reap it when it exits, without holding up the frame.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    // Success means the process was started; its exit status is not looked at.
    return {true, {}};
}

}  // namespace engine
