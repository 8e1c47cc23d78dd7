#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// Turns sprites into pictures: a described shape is drawn with smooth edges at its natural pixel
// size times `scale` (the renderer asks for the size it shows the shape at; at most kMaxSide a
// side, and the renderer stretches it the rest of the way), a downloaded picture is taken as it
// is, and anything unusable becomes the placeholder checker.
class SpriteRasterizer {
public:
    static constexpr int kMaxSide = 1024;
    static constexpr int kCheckerCell = 8;

    // The picture a sprite draws with. A malformed description, or pixels that do not match the
    // sprite's size, give the placeholder (the caller logs nothing: the loader already did for
    // descriptions; a pixel mismatch is logged here).
    static PixelImage picture(const Sprite& sprite, float scale = 1.0f);
    static PixelImage shape(const SpriteDesc& desc, float scale = 1.0f);
    // Magenta and black squares: hard to miss on any screen.
    static PixelImage placeholder(int width, int height);
};

}  // namespace engine
