#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiNode.h"

namespace engine {

// Base of everything a canvas draws and hit-tests (images, texts, the input mask). A canvas walks
// its tree in sibling order and asks each enabled widget on an active object to paint itself, so
// later siblings are drawn on top and are hit first.
class Widget : public Component {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    // The alpha of the colour (fades tween this).
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    // A widget that is not a raycast target lets pointer events through to what lies below.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    // Draws the widget at its place on the canvas.
    virtual void paint(Painter& painter, const UiNode& node) const = 0;
    // Whether a pointer at `point` (canvas units) lands on this widget.
    virtual bool hits(Vec2 point, const UiNode& node) const { return raycastTarget_ && node.rect.contains(point); }

protected:
    // Reads "color" and "raycastTarget".
    void readWidgetFields(FieldReader& reader);
    Color drawColor(const UiNode& node) const { return {color_.r, color_.g, color_.b, color_.a * node.alpha}; }

private:
    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
};

}  // namespace engine
