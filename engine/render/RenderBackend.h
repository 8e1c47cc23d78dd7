#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine {

// Pixel rectangles of the output: x, y is the top-left corner, y grows downwards.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// Straight (not premultiplied) RGBA pixels, row by row from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// One corner of a triangle, in output pixels; u, v address the sprite's texture (0..1, v down).
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

struct TextStyle {
    int pixelSize = 28;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool wrap = true;
};

// The device a Renderer draws a frame on, in output pixels. Painters turn canvas and world
// coordinates into these calls. Main thread only.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Current output size in pixels (a window may be resized between frames).
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    virtual void beginFrame(Color clear) = 0;
    // Later draws are cut to `clip` (never empty-checked by callers; an empty clip hides all).
    virtual void setClip(const PixelRect& clip) = 0;
    // A list of triangles (three vertices each) filled with `sprite`'s picture tinted by `color`,
    // or with plain `color` when sprite is null.
    virtual void drawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, Color color) = 0;
    // A text laid out inside `box`: aligned horizontally per style, centred vertically, wrapped
    // at the box's width when style.wrap.
    virtual void drawText(std::string_view utf8, const TextStyle& style, const PixelRect& box) = 0;
    virtual void present() = 0;
    // Whether a drawn frame can be seen at all: false for a minimised or hidden window, whose
    // frames the renderer leaves undrawn.
    virtual bool showing() const { return true; }
    // What the frame drawn so far looks like (before present). Empty when nothing is drawn.
    virtual PixelImage readPixels() = 0;
};

}  // namespace engine
