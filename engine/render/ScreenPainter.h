#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenMap.h"

namespace engine {

// Where a procedural sprite's label goes: the part of the shape a text can sit in without
// running over its outline (a star's or a diamond's middle, the square inside a circle), and
// the size the label is drawn at there.
struct SpriteLabelLayout {
    Rect area;
    float size = 0.0f;
};
SpriteLabelLayout spriteLabelLayout(const SpriteDesc& desc, const Rect& rect);

// Paints on one surface (the UI canvas or the world seen by the camera) by turning its
// coordinates into output pixels through a ScreenMap. Drawing is cut to `baseClip` (the
// letterboxed viewport) and to every clip pushed on top of it. Lives for one pass of a frame.
class ScreenPainter final : public Painter {
public:
    ScreenPainter(RenderBackend& backend, ScreenMap map, PixelRect baseClip);
    ~ScreenPainter() override;

    // Fills: horizontal grows from the left, vertical from the bottom, radial clockwise from the
    // top. A sprite's label (procedural sprites only) is drawn centred on top of it.
    void drawSprite(const Rect& rect, const SpriteDraw& draw) override;
    // The rectangle is the layout box; text is centred vertically in it.
    void drawText(const Rect& rect, std::string_view utf8, const TextDraw& draw) override;
    void drawLine(Vec2 from, Vec2 to, float width, Color color) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;
    float pixelScale() const override { return map_.scale; }

    const ScreenMap& map() const { return map_; }
    // The pixel box a surface rectangle covers.
    PixelRect toPixels(const Rect& rect) const;

private:
    RenderBackend& backend_;
    ScreenMap map_;
    std::vector<PixelRect> clips_;  // [0] is the base clip
    std::vector<Vertex> vertices_;
};

}  // namespace engine
