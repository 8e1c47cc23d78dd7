// The settings file reader, and the typed reads the game makes of what it holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input gets new settings, so keys read from one cannot carry over to the next.
    engine::Settings settings;
    (void)settings.loadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    // Every key goes through all five typed reads whatever type its value has, so the conversions
    // also meet mismatched values. The results are dropped.
    for (const char* key : {"saveDir", "platform", "storeBusyTimeoutMs", "debugPanel", "font", "musicVolume"}) {
        (void)settings.getString(key);
        (void)settings.getInt(key, 0);
        (void)settings.getInt64(key, 0);
        (void)settings.getFloat(key, 0.0f);
        (void)settings.getBool(key, false);
    }
    engine::Log::clearEntries();
    return 0;
}
