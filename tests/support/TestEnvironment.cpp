// Linked into every test program: tests run headless unless a test asks for a real display, and
// a program fails when the code it ran read a setting that is not in the list of settings.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"

namespace {

struct HeadlessDrivers {
    HeadlessDrivers() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} headlessDrivers;

// The process-wide settings remember every read of a key that is not listed (SettingKeys.cpp),
// so a key added to the code and not to the list fails the tests that reach it.
class ListedSettingsOnly : public ::testing::Environment {
public:
    void TearDown() override {
        for (const auto& key : engine::settings().uncheckedReads())
            ADD_FAILURE() << "the code read the setting '" << key
                          << "', which is not listed (or not as it was read) in engine/settings/SettingKeys.cpp";
    }
};

[[maybe_unused]] auto* const listedSettingsOnly = ::testing::AddGlobalTestEnvironment(new ListedSettingsOnly);

}  // namespace
