/*
 * Computes the pixel rectangles that keep the portrait canvas centred and undistorted in an output
 * of another shape.
 */
#include "engine/render/ScreenMap.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect PixelRect::intersect(const PixelRect& o) const {
    int left = std::max(x, o.x);
    int top = std::max(y, o.y);
    int right = std::min(x + width, o.x + o.width);
    int bottom = std::min(y + height, o.y + o.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// An output of 1000x1600 allows scales 1.39 and 1.25; the smaller gives a 900x1600 box at x = 50.
// An empty output keeps scale 1, so toSurface never divides by zero.
Letterbox Letterbox::fit(int outputWidth, int outputHeight) {
    Letterbox box;
    if (outputWidth <= 0 || outputHeight <= 0) return box;
    box.scale = std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight);
    box.width = kCanvasWidth * box.scale;
    box.height = kCanvasHeight * box.scale;
    box.x = (outputWidth - box.width) * 0.5f;
    box.y = (outputHeight - box.height) * 0.5f;
    return box;
}

// Rounds the edges, not the size.
PixelRect Letterbox::viewport() const {
    int left = static_cast<int>(std::lround(x));
    int top = static_cast<int>(std::lround(y));
    return {left, top, static_cast<int>(std::lround(x + width)) - left, static_cast<int>(std::lround(y + height)) - top};
}

}  // namespace engine
