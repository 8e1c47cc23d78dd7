#pragma once

// Test support: small pictures encoded as PNG, for servers that hand out images.

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

namespace testsupport {

// A PNG of width x height pixels, 4 bytes each (R, G, B, A), rows top to bottom.
inline std::string pngOf(int width, int height, const unsigned char* rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<unsigned char*>(s->pixels) + y * s->pitch, rgba + 4 * width * y, 4 * width);
    std::string buffer(4096 + 4 * width * height, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(s, rw, 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return buffer;
}

}  // namespace testsupport
