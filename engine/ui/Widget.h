#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/AlphaDriver.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiNode.h"

namespace engine {

// Base of everything a canvas draws and hit-tests (images, texts, the input mask). A canvas walks
// its tree in sibling order and asks each enabled widget on an active object to paint itself, so
// later siblings are drawn on top and are hit first.
class Widget : public Component {
public:
    const Color& color() const {
        alpha_.catchUp(color_.a);
        return color_;
    }
    void setColor(const Color& color) {
        color_ = color;
        alpha_.noteOwn();
    }
    // The alpha of the colour (fades tween this).
    float alpha() const {
        alpha_.catchUp(color_.a);
        return color_.a;
    }
    void setAlpha(float alpha) {
        color_.a = alpha;
        alpha_.noteOwn();
    }

    // Its alpha for a driver that fades it by reading (see DrivenAlpha): the widget asks the
    // driver when its colour is read. So a clip fades a damage number's text without writing to
    // it on every frame.
    DrivenAlpha::Holder drivenAlpha() { return {alpha_, color_.a}; }

    Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    ~Widget() override { alpha_.holderGone(this); }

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
    Color drawColor(const UiNode& node) const {
        alpha_.catchUp(color_.a);
        return {color_.r, color_.g, color_.b, color_.a * node.alpha};
    }

private:
    mutable Color color_{1, 1, 1, 1};
    DrivenAlpha alpha_;
    bool raycastTarget_ = true;
};

}  // namespace engine
