/*
 * Turns image bytes into RGBA pixels in two stages. readHeader tells PNG from JPEG by the leading
 * bytes and works out the declared size without a decoder. decode starts from that header, turns
 * away unknown formats and sides over kMaxSide, and only then hands the bytes to SDL_image. The
 * result must have the declared size before it is converted and copied into a packed vector.
 */
#include "engine/net/ImageData.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

// Goes through unsigned char because plain char may be signed, and 0xFF would then widen to a huge
// value that matches no marker. There is no bounds check, so callers test the size first.
unsigned byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

ImageData::Header pngHeader(std::string_view b) {
    // Signature, then the first chunk, which must be IHDR: length, "IHDR", width, height.
    ImageData::Header h;
    // 24 bytes reach just past the height: 8 of signature, 4 of length, 4 of type, 4 of width and
    // 4 of height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return h;
    auto be32 = [&](std::size_t i) {
        return (std::uint32_t{byteAt(b, i)} << 24) | (byteAt(b, i + 1) << 16) | (byteAt(b, i + 2) << 8) | byteAt(b, i + 3);
    };
    const std::uint32_t w = be32(16), hgt = be32(20);
    // Checked while still unsigned: a side past the int range could turn negative in the casts
    // below and pass decode's kMaxSide test.
    if (w == 0 || hgt == 0 || w > std::numeric_limits<int>::max() || hgt > std::numeric_limits<int>::max()) return h;
    h = {ImageData::Format::png, static_cast<int>(w), static_cast<int>(hgt)};
    return h;
}

ImageData::Header jpegHeader(std::string_view b) {
    // Markers after SOI, each with a two-byte length, up to the first start-of-frame.
    ImageData::Header h;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (byteAt(b, i) != 0xFF) return h;
        const unsigned marker = byteAt(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return h;  // image data before any frame header
        // The length counts its own two bytes but not the marker's two, so anything under 2 is
        // malformed. With i = 2 and length 16, the next marker is at 20.
        const std::size_t length = (byteAt(b, i + 2) << 8) | byteAt(b, i + 3);
        if (length < 2) return h;
        // C4, C8 and CC fall inside the range of frame markers but do not start a frame, so they
        // are skipped by length like other segments.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || i + 9 > b.size()) return h;
            const int height = static_cast<int>((byteAt(b, i + 5) << 8) | byteAt(b, i + 6));
            const int width = static_cast<int>((byteAt(b, i + 7) << 8) | byteAt(b, i + 8));
            if (width == 0 || height == 0) return h;  // a height given later is not accepted
            h = {ImageData::Format::jpeg, width, height};
            return h;
        }
        i += 2 + length;
    }
    return h;
}

}  // namespace

ImageData::Header ImageData::readHeader(std::string_view bytes) {
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return pngHeader(bytes);
    if (bytes.size() >= 3 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8 && byteAt(bytes, 2) == 0xFF)
        return jpegHeader(bytes);
    return {};
}

std::optional<ImageData> ImageData::decode(std::string_view bytes) {
    const Header header = readHeader(bytes);
    if (header.format == Format::none || header.width > kMaxSide || header.height > kMaxSide) return std::nullopt;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The reader of the format the bytes declare, never the library's guess.
    SDL_Surface* loaded = header.format == Format::png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // The format-specific loaders leave the stream open, so it is closed here whether or not
    // loading worked.
    SDL_RWclose(rw);
    if (!loaded) return std::nullopt;
    if (loaded->w != header.width || loaded->h != header.height) {
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;

    ImageData image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because pitch may include padding: a picture 3 pixels wide needs 12
        // bytes a row, however long the surface's rows are.
        std::memcpy(image.rgba.data() + row * y, static_cast<const unsigned char*>(rgba->pixels) + rgba->pitch * y, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
