#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// The UI canvas: portrait, origin at its centre, y up.
constexpr float kCanvasWidth = 720.0f;
constexpr float kCanvasHeight = 1280.0f;
// A sprite without a drawn size covers its pixel size divided by this, in world units.
constexpr float kPixelsPerUnit = 100.0f;

// Maps a drawing surface (canvas units or world units, y up) to output pixels (y down) with a
// uniform scale: pixel = origin + (x, -y) * scale.
struct ScreenMap {
    float scale = 1.0f;
    Vec2 origin;  // output pixel of the surface point (0, 0)

    Vec2 toPixel(Vec2 p) const { return {origin.x + p.x * scale, origin.y - p.y * scale}; }
    Vec2 toSurface(Vec2 pixel) const { return {(pixel.x - origin.x) / scale, (origin.y - pixel.y) / scale}; }
};

// Where the portrait canvas sits in an output of the given pixel size: as large as fits, centred,
// with bars on the two other sides (letterboxing). The world is drawn into the same viewport.
struct Letterbox {
    float scale = 1.0f;  // output pixels per canvas unit
    float x = 0.0f;      // top-left corner of the viewport, output pixels
    float y = 0.0f;
    float width = kCanvasWidth;
    float height = kCanvasHeight;

    static Letterbox fit(int outputWidth, int outputHeight);

    ScreenMap canvasMap() const { return {scale, {x + width * 0.5f, y + height * 0.5f}}; }
    PixelRect viewport() const;
    Vec2 canvasToScreen(Vec2 canvas) const { return canvasMap().toPixel(canvas); }
    Vec2 screenToCanvas(Vec2 pixel) const { return canvasMap().toSurface(pixel); }
};

}  // namespace engine
