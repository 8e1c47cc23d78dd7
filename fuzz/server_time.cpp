// The server-time reply parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/NetMgr.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Any whole number may come back; the plausible window is the player data's check.
    (void)NetMgr::parseServerTime(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Log::clearEntries();
    return 0;
}
