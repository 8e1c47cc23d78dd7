#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Platform.h"

namespace engine {

enum class HapticKind { MediumImpact, Vibrate };

struct HapticPulse {
    HapticKind kind = HapticKind::MediumImpact;
    std::int64_t frame = 0;  // the frame it was asked for
};

struct [[nodiscard]] OpenUrlResult {
    bool ok = false;
    std::string error;  // why the address was not opened
    explicit operator bool() const { return ok; }
};

// The device services: which platform the game runs as, what the machine is, haptics and the
// system browser. A desktop has no vibration motor, so pulses are only recorded. Main thread.
class Device : public Subsystem {
public:
    struct Options {
        Platform platform = Platform::Editor;
        // Unset: this machine's (DeviceInfo::ofThisMachine).
        std::optional<DeviceInfo> info;
        // Start the system browser for openUrl. Unset: yes unless the engine is headless.
        std::optional<bool> launchBrowser;
    };

    Device();
    explicit Device(Options options);

    void attached(Engine& engine) override;

    Platform platform() const { return platform_; }
    std::string_view platformTag() const { return engine::platformTag(platform_); }
    void setPlatform(Platform platform) { platform_ = platform; }

    const DeviceInfo& info() const { return info_; }
    const std::string& deviceId() const { return info_.id; }
    const std::string& deviceName() const { return info_.name; }
    const std::string& deviceModel() const { return info_.model; }

    // The global haptics switch (off until the game switches it on). Pulses asked for while it
    // is off are dropped.
    void setHapticsEnabled(bool enabled) { hapticsEnabled_ = enabled; }
    bool hapticsEnabled() const { return hapticsEnabled_; }
    void impactMedium() { pulse(HapticKind::MediumImpact); }
    void vibrate() { pulse(HapticKind::Vibrate); }
    // The pulses asked for, oldest first: the newest kKeptPulses at least (older ones are let go
    // half at a time).
    const std::vector<HapticPulse>& haptics() const { return haptics_; }
    static constexpr std::size_t kKeptPulses = 4096;

    // Opens a web address (http or https only) in the system browser: `xdg-open` is started
    // directly with the address as its one argument, never through a shell. Every accepted
    // address is recorded; headless, recording is all that happens.
    OpenUrlResult openUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    // An absolute http or https address with a host and no spaces or control characters.
    static bool isWebAddress(std::string_view url);

private:
    void pulse(HapticKind kind);
    OpenUrlResult launch(const std::string& url);

    Engine* engine_ = nullptr;
    Platform platform_;
    DeviceInfo info_;
    std::optional<bool> launchBrowser_;
    bool hapticsEnabled_ = false;
    std::vector<HapticPulse> haptics_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
