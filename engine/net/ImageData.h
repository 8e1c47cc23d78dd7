#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A decoded picture: width x height pixels, four bytes each in the order R, G, B, A, rows top
// to bottom without padding. The renderer makes sprites from it.
struct ImageData {
    // Downloaded pictures (avatars) larger than this on either side are refused undecoded.
    static constexpr int kMaxSide = 1024;

    enum class Format { none, png, jpeg };
    struct Header {
        Format format = Format::none;
        int width = 0;
        int height = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // The format chosen by the leading bytes (PNG or JPEG only) and the size the header
    // declares; format none when the bytes are neither, or the header is cut short.
    static Header readHeader(std::string_view bytes);
    // Decodes a PNG or JPEG whose declared size is at most kMaxSide on both sides; nothing
    // for any other bytes. Nothing else (no other format, no oversized picture) reaches a
    // decoder.
    static std::optional<ImageData> decode(std::string_view bytes);
};

}  // namespace engine
