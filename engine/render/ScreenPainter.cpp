/*
 * Turns sprites, text and lines given in surface units into triangles and text boxes in output
 * pixels. Every shape passes through the painter's one ScreenMap, which also flips y, and then
 * goes straight to the backend. Clips form a stack in pixels whose top is the clip the backend
 * currently uses, so pushes and pops must be paired by the caller.
 */
#include "engine/render/ScreenPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a three-byte character
// counts once.
int codepointCount(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The outline of the visible part of a unit square (y up) for a fill amount.
void fillOutline(FillMethod method, float amount, std::vector<Vec2>& out) {
    out.clear();
    switch (method) {
        case FillMethod::None:
            out = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            return;
        case FillMethod::Horizontal:
            out = {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
            return;
        case FillMethod::Vertical:
            out = {{0, 0}, {1, 0}, {1, amount}, {0, amount}};
            return;
        case FillMethod::Radial: {
            // A fan around the centre, from straight up clockwise; the square's corners are kept
            // as points so its edges stay straight.
            auto boundary = [](float deg) {
                // Follows a ray from the centre to the square's edge by stretching its longer
                // component to 0.5. At 45 degrees both are 0.707, t is 0.707 and the point is the
                // corner (1, 1).
                float dx = std::cos(deg * kDegToRad), dy = std::sin(deg * kDegToRad);
                float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
                return Vec2{0.5f + dx * t, 0.5f + dy * t};
            };
            // For amount 0.5 the end is -90 degrees: the points are the centre, (0.5, 1), the
            // corners (1, 1) and (1, 0), then (0.5, 0), which is the right half. The strict
            // comparison in the loop keeps a corner that is also the end from being added twice.
            const float start = 90.0f, end = 90.0f - 360.0f * amount;
            out.push_back({0.5f, 0.5f});
            out.push_back(boundary(start));
            for (float corner = 45.0f; corner > end; corner -= 90.0f) out.push_back(boundary(corner));
            out.push_back(boundary(end));
            return;
        }
    }
}

}  // namespace

ScreenPainter::ScreenPainter(RenderBackend& backend, ScreenMap map, PixelRect baseClip)
    : backend_(backend), map_(map), clips_{baseClip} {
    backend_.setClip(baseClip);
}

// Drops whatever clips are still pushed, leaving the backend on the base clip.
ScreenPainter::~ScreenPainter() { backend_.setClip(clips_.front()); }

void ScreenPainter::drawSprite(const Rect& rect, const SpriteDraw& draw) {
    // Only a zero size is skipped; a negative width or height is still drawn.
    if (rect.width == 0.0f || rect.height == 0.0f || draw.color.a <= 0.0f) return;
    float amount = draw.fill == FillMethod::None ? 1.0f : std::clamp(draw.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;

    std::vector<Vec2> outline;
    fillOutline(draw.fill, amount, outline);
    const Vec2 centre = rect.center();
    const float c = std::cos(draw.rotation * kDegToRad), s = std::sin(draw.rotation * kDegToRad);
    // Takes a point of the unit square, turns it about the rectangle's centre (counterclockwise
    // for positive angles, as y is up) and maps it to pixels. The picture coordinates come from
    // the same unit point, so a partial fill cuts the picture instead of squeezing it. v runs
    // downwards, hence 1 - y when not flipped.
    auto corner = [&](Vec2 unit) {
        Vec2 local{rect.x + unit.x * rect.width - centre.x, rect.y + unit.y * rect.height - centre.y};
        Vec2 surface{centre.x + local.x * c - local.y * s, centre.y + local.x * s + local.y * c};
        Vec2 px = map_.toPixel(surface);
        return Vertex{px.x, px.y, draw.flipX ? 1.0f - unit.x : unit.x, draw.flipY ? unit.y : 1.0f - unit.y};
    };
    // Both outlines are convex and start at a point every other point can see: a fan.
    vertices_.clear();
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        vertices_.push_back(corner(outline[0]));
        vertices_.push_back(corner(outline[i]));
        vertices_.push_back(corner(outline[i + 1]));
    }
    backend_.drawTriangles(draw.sprite, vertices_, draw.color);

    if (draw.sprite && draw.sprite->rgba.empty() && !draw.sprite->desc.placeholder && !draw.sprite->desc.label.empty()) {
        const std::string& label = draw.sprite->desc.label;
        TextDraw text;
        const Color& lc = draw.sprite->desc.labelColor;
        text.color = {lc.r, lc.g, lc.b, lc.a * draw.color.a};
        text.wrap = false;
        // The layout uses the unturned, unfilled rectangle, so the label stays upright and whole
        // while its sprite turns or fills.
        const SpriteLabelLayout layout = spriteLabelLayout(draw.sprite->desc, rect);
        text.size = layout.size;
        drawText(layout.area, label, text);
    }
}

// A star of 200x200 with four characters gets a 100x100 area and size min(90, 25) = 25. An empty
// label counts as one character, which avoids dividing by zero.
SpriteLabelLayout spriteLabelLayout(const SpriteDesc& desc, const Rect& rect) {
    // The share of the width and height the label may use, by shape: a star is narrow across its
    // middle (its arms end above it), a diamond narrows towards its tips.
    float w = 0.8f, h = 1.0f;
    if (desc.shape == "star") w = 0.5f, h = 0.5f;
    else if (desc.shape == "diamond") w = 0.5f, h = 0.5f;
    else if (desc.shape == "triangle") w = 0.45f, h = 0.5f;
    else if (desc.shape == "circle" || desc.shape == "ring") w = 0.7f, h = 0.7f;
    const float width = std::fabs(rect.width), height = std::fabs(rect.height);
    const Vec2 c = rect.center();
    Rect area{c.x - width * w * 0.5f, c.y - height * h * 0.5f, width * w, height * h};
    // Wide characters are about as wide as they are high.
    float size = std::min(height * 0.45f, width * w / static_cast<float>(std::max(1, codepointCount(desc.label))));
    return {area, size};
}

// Rounds outwards, so partly covered pixels are included: 10.2 to 19.6 becomes 10 to 20. Taking
// the smaller and larger edge also copes with negative sizes.
PixelRect ScreenPainter::toPixels(const Rect& rect) const {
    Vec2 a = map_.toPixel({rect.x, rect.y + rect.height});
    Vec2 b = map_.toPixel({rect.x + rect.width, rect.y});
    int left = static_cast<int>(std::floor(std::min(a.x, b.x)));
    int top = static_cast<int>(std::floor(std::min(a.y, b.y)));
    int right = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    int bottom = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return {left, top, right - left, bottom - top};
}

void ScreenPainter::drawText(const Rect& rect, std::string_view utf8, const TextDraw& draw) {
    if (utf8.empty() || draw.color.a <= 0.0f) return;
    // Text is sized in output pixels: size 24 at scale 0.625 is drawn at 15.
    int pixelSize = static_cast<int>(std::lround(draw.size * map_.scale));
    if (pixelSize < 2) return;  // too small to read at this window size
    backend_.drawText(utf8, TextStyle{std::min(pixelSize, 512), draw.color, draw.align, draw.wrap}, toPixels(rect));
}

void ScreenPainter::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    Vec2 a = map_.toPixel(from), b = map_.toPixel(to);
    Vec2 d = b - a;
    float length = d.length();
    // This check must come before the division by length below.
    if (length < 1e-4f || color.a <= 0.0f) return;
    // A line is at least one pixel wide, however small the scale.
    float half = std::max(width * map_.scale, 1.0f) * 0.5f;
    Vec2 n{-d.y / length * half, d.x / length * half};
    Vertex q[4] = {{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}};
    Vertex tris[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
    backend_.drawTriangles(nullptr, tris, color);
}

void ScreenPainter::pushClip(const Rect& rect) {
    // Cutting against the current top means a nested clip can only shrink the visible area.
    clips_.push_back(toPixels(rect).intersect(clips_.back()));
    backend_.setClip(clips_.back());
}

void ScreenPainter::popClip() {
    // The base clip is never removed, so back() stays valid even after a pop too many.
    if (clips_.size() > 1) clips_.pop_back();
    backend_.setClip(clips_.back());
}

}  // namespace engine
