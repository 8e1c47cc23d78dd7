// The downloaded-picture decoder (avatars): PNG or JPEG by the leading bytes, size checked
// before decoding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/ImageData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto image = engine::ImageData::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (image && (image->width > engine::ImageData::kMaxSide || image->height > engine::ImageData::kMaxSide))
        __builtin_trap();
    return 0;
}
