// The save record loader: a stored record read, repaired and (when repaired) copied aside,
// exactly as a launch does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/player/NativeData.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySaveStore.h"
#include "fuzz/HeadlessGame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::startHeadlessGame();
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
