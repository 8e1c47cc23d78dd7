#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/CanvasDrawable.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiNode.h"

namespace engine {

class Widget;

// What a pointer lands on: the top-most widget under it and its object (both null for nothing).
struct RaycastHit {
    Object* object = nullptr;
    Widget* widget = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

// The root of a UI tree: a portrait surface of 720 x 1280 units with the origin at its centre and
// y up, whatever the window size (the render backend letterboxes it). The canvas object's own
// transform is not applied; its children are placed in canvas units.
//
// Sibling order is draw order: a canvas draws its tree depth-first, parents before children and
// children in sibling order, so a later sibling is drawn over an earlier one and is hit first.
// Inactive objects and everything below them are neither drawn nor hit. Several canvases are
// drawn by `sortOrder`, then in scene order; a canvas below another canvas is simply part of the
// outer tree.
class Canvas : public Component, public CanvasDrawable {
public:
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 1280.0f;
    static constexpr Rect kBounds{-kWidth * 0.5f, -kHeight * 0.5f, kWidth, kHeight};

    int sortOrder = 0;

    // Draws the whole tree through `painter` (scroll views clip their content).
    void paint(Painter& painter) const;
    // The renderer's UI pass.
    void paintCanvas(Painter& painter) override { paint(painter); }
    int drawOrder() const override { return sortOrder; }
    // The top-most widget of this canvas under `point`, in reverse draw order.
    RaycastHit raycast(Vec2 point) const;

    // The enabled root canvases of the engine's scene, bottom (drawn first) to top.
    static std::vector<Canvas*> activeCanvases(const Engine& engine);
    // The outermost canvas at or above the object, or null when it is not on a canvas.
    static Canvas* canvasOf(const Object& object);
    // Where the object sits on its canvas; nullopt when it is not on one. Grid layouts on the way
    // down are applied first, so a freshly filled grid reports its cells' final places.
    static std::optional<UiNode> nodeOf(Object& object);
    // The object's rectangle in its own local units (as if on a bare canvas when it is on none).
    static Rect localRectOf(Object& object);

    // The canvas object's own node (the full canvas rectangle).
    UiNode rootNode() const;
    // A child's node from its parent's node.
    static UiNode childNode(const UiNode& parent, Object& child);

    void onEnable() override;
    void onDisable() override;
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "Canvas"; }
};

}  // namespace engine
