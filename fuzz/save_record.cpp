// The save record loader: a stored record read, repaired and (when repaired) copied aside,
// exactly as a launch does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/player/NativeData.h"
#include "data/tables/TableData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySaveStore.h"

namespace {

// The headless engine the game's code runs in (its clock, its objects), made once.
engine::ManualClock g_clock;
std::unique_ptr<engine::Engine> g_engine;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    g_engine = std::make_unique<engine::Engine>(engine::Engine::Config{&g_clock, true});
    TableData::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::MemorySaveStore store;
    store.put(NativeData::kSaveKey, std::string(reinterpret_cast<const char*>(data), size));
    auto record = NativeData::create(&store);
    record->saveData();
    engine::Log::clearEntries();
    return 0;
}
