#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A decoded picture: width x height pixels, four bytes each in the order R, G, B, A, rows top
// to bottom without padding. The renderer makes sprites from it.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // Decodes PNG, JPEG and the other formats SDL2_image reads; nothing when the bytes are
    // not a picture.
    static std::optional<ImageData> decode(std::string_view bytes);
};

}  // namespace engine
