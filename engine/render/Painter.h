#pragma once

#include <string_view>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

enum class TextAlign { Left, Center, Right };

// How an image's fill amount hides part of it (a loading bar fills from the left, a cooldown
// radially).
enum class FillMethod { None, Horizontal, Vertical, Radial };

struct SpriteDraw {
    const Sprite* sprite = nullptr;  // null: a plain rectangle in `color`
    Color color{1, 1, 1, 1};
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    bool flipX = false;
    bool flipY = false;
    float rotation = 0.0f;  // degrees, about the rectangle's centre
};

struct TextDraw {
    float size = 28.0f;  // in the units of the surface drawn on
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool wrap = true;
};

// What UI widgets and world renderers draw through. Coordinates are those of the surface being
// drawn: for the UI, canvas units (720 x 1280, origin at the canvas centre, y up); for the world,
// world units. The render backend maps them to pixels; the null backend records nothing.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void drawSprite(const Rect& rect, const SpriteDraw& draw) = 0;
    virtual void drawText(const Rect& rect, std::string_view utf8, const TextDraw& draw) = 0;
    virtual void drawLine(Vec2 from, Vec2 to, float width, Color color) = 0;
    // Nested clip rectangles (scroll views): drawing outside the innermost one is cut off.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
    // Output pixels per unit of the surface: a text is drawn at its size times this, rounded to
    // whole pixels (1 where nothing is drawn).
    virtual float pixelScale() const { return 1.0f; }
};

}  // namespace engine
