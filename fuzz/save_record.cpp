// The save record loader: a stored record read, repaired and (when repaired) copied aside,
// exactly as a launch does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/player/NativeData.h"
#include "data/tables/TableData.h"
#include "engine/core/Log.h"
#include "engine/store/MemorySaveStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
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
