/*
 * Drives the device subsystem inside an engine and reads back what it recorded: opened addresses,
 * haptic pulses and the machine's identity. Pulses carry the engine's frame number, so the haptic
 * tests step frames between calls and check the stamps.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

using namespace engine;

namespace {

// Members are built from top to bottom: the engine takes the clock's address, and the device is
// handed over to the engine, leaving a reference that is good only while the engine keeps it.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
    }
    ManualClock clock;
    Engine engine{Engine::Config{&clock, true}};
    Device& device = engine.addSubsystem(std::make_unique<Device>());
};

}  // namespace

TEST_F(DeviceTest, OpensOnlyWebAddressesAndHeadlessOnlyRecordsThem) {
    struct Case {
        const char* url;
        bool opens;
    };
    // An address passes with an http or https scheme in either case, a host that is not empty, and
    // no blank or line break.
    const Case cases[] = {
        {"https://store.example.com/app?id=42&ref=game", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n; rm -rf ~", false},
        {"ftp://example.com", false},
        {"", false},
    };
    // Accepted addresses must come back in call order and exactly as given, upper case included.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto result = device.openUrl(c.url);
        EXPECT_EQ(static_cast<bool>(result), c.opens) << result.error;
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(device.openedUrls(), expected);
}

TEST_F(DeviceTest, HapticsAreRecordedOnlyWhileSwitchedOn) {
    device.impactMedium();
    EXPECT_TRUE(device.haptics().empty()) << "off until the game switches it on";
    device.setHapticsEnabled(true);
    // The first frame makes the count 1, the stamp expected below. The pulse asked for while
    // haptics were off is dropped, not replayed later.
    engine.frame(0.016f);
    device.impactMedium();
    device.vibrate();
    ASSERT_EQ(device.haptics().size(), 2u);
    EXPECT_EQ(device.haptics()[0].kind, HapticKind::MediumImpact);
    EXPECT_EQ(device.haptics()[0].frame, 1);
    EXPECT_EQ(device.haptics()[1].kind, HapticKind::Vibrate);
}

TEST_F(DeviceTest, ALongRunKeepsTheNewestPulsesInBoundedRoom) {
    device.setHapticsEnabled(true);
    // More than three times the limit, so old pulses must be dropped repeatedly. One pulse per
    // frame makes the stamps run from 1 to asked.
    const std::size_t asked = Device::kKeptPulses * 3 + 7;
    for (std::size_t i = 0; i < asked; ++i) {
        engine.frame(0.016f);
        device.vibrate();
    }
    const auto& pulses = device.haptics();
    ASSERT_LE(pulses.size(), Device::kKeptPulses);
    // The lower bound lets old pulses go in blocks of up to half the limit instead of one by one.
    ASSERT_GE(pulses.size(), Device::kKeptPulses / 2);
    EXPECT_EQ(pulses.back().frame, static_cast<std::int64_t>(asked)) << "the newest is kept";
    for (std::size_t i = 1; i < pulses.size(); ++i) ASSERT_EQ(pulses[i].frame, pulses[i - 1].frame + 1) << "in order, none lost between";
}

TEST_F(DeviceTest, PlatformTagAndStableDeviceInfo) {
    EXPECT_EQ(device.platformTag(), "editor");
    // Tags and parser must stay inverse to each other, and parsing minds case: "Android" is no
    // tag.
    for (Platform p : {Platform::Editor, Platform::Android, Platform::Ios}) EXPECT_EQ(parsePlatform(platformTag(p)), p);
    EXPECT_EQ(parsePlatform("Android"), std::nullopt);
    device.setPlatform(Platform::Ios);
    EXPECT_EQ(device.platformTag(), "ios");

    // A second, separate reading of the machine must give the same id as the device holds.
    DeviceInfo again = DeviceInfo::ofThisMachine();
    EXPECT_EQ(device.deviceId(), again.id);
    EXPECT_EQ(device.deviceId().size(), 32u);
    EXPECT_TRUE(std::all_of(again.id.begin(), again.id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
    EXPECT_FALSE(device.deviceName().empty());
    EXPECT_FALSE(device.deviceModel().empty());
}
