/*
 * Converts between the content object's local position and a 0..1 scroll position, and moves the
 * content on drags. geometry() is computed afresh on each call, so size changes count at once.
 * Writes go through place(), which clamps; onDrag() first shifts the content freely, then passes
 * the resulting normalised position back through place(). A position read from a template waits in
 * initialPosition_ until onCreate().
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

struct Geometry {
    Rect view;     // the viewport in the scroll view's local units
    Rect content;  // the content's rectangle around its own position
    Vec2 range;    // how far the content can move on each axis
};

Geometry geometry(Object& scroll, Object& content) {
    Geometry g;
    g.view = Canvas::localRectOf(scroll);
    const auto* rect = content.getComponent<UiRect>();
    g.content = rect ? rect->localRect(g.view) : g.view;
    // Content smaller than the view gets range 0, not a negative one, which the callers treat as
    // nothing to scroll.
    g.range = {std::max(0.0f, g.content.width - g.view.width), std::max(0.0f, g.content.height - g.view.height)};
    return g;
}

}  // namespace

// Compares edges, so any content pivot works. View y -50, height 100; content y -150, height 300,
// at p.y 0: top is 150, viewTop 50, range 200, giving 1 - 100/200 = 0.5. An axis without range
// reports left or top, which also avoids dividing by zero.
Vec2 ScrollView::normalizedPosition() const {
    Object* c = content.get();
    if (!c) return {0.0f, 1.0f};
    Geometry g = geometry(object(), *c);
    Vec3 p = c->transform().localPosition();
    float left = p.x + g.content.x;
    float top = p.y + g.content.y + g.content.height;
    float viewTop = g.view.y + g.view.height;
    return {g.range.x > 0.0f ? (g.view.x - left) / g.range.x : 0.0f,
            g.range.y > 0.0f ? 1.0f - (top - viewTop) / g.range.y : 1.0f};
}

void ScrollView::setNormalizedPosition(Vec2 position) { place(position, true, true); }

// The inverse of normalizedPosition(). An axis whose flag is false keeps its position.
void ScrollView::place(Vec2 position, bool onX, bool onY) {
    Object* c = content.get();
    if (!c) return;
    Geometry g = geometry(object(), *c);
    float nx = std::clamp(position.x, 0.0f, 1.0f);
    float ny = std::clamp(position.y, 0.0f, 1.0f);
    Vec3& p = c->transform().localPosition();
    if (onX) p.x = g.view.x - nx * g.range.x - g.content.x;
    if (onY) p.y = g.view.y + g.view.height + (1.0f - ny) * g.range.y - g.content.y - g.content.height;
}

Vec2 ScrollView::contentSize() const {
    Object* c = content.get();
    if (!c) return {};
    Geometry g = geometry(object(), *c);
    return {g.content.width, g.content.height};
}

void ScrollView::setContentSize(Vec2 size) {
    Object* c = content.get();
    if (!c) return;
    auto* rect = c->getComponent<UiRect>();
    if (!rect) rect = c->addComponent<UiRect>();
    // A stretched rectangle ignores its size, so stretch must go off for the new size to count.
    rect->stretch = false;
    rect->size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
}

void ScrollView::onDrag(const PointerEventData& event) {
    Object* c = content.get();
    if (!c) return;
    float sx = 1.0f, sy = 1.0f;
    if (auto node = Canvas::nodeOf(object())) {
        // The lengths of the matrix columns are the scale per axis: at scale 2, a delta of 10
        // moves the content 5 local units. The floor prevents division by zero.
        sx = std::max(1e-6f, std::hypot(node->matrix.a, node->matrix.b));
        sy = std::max(1e-6f, std::hypot(node->matrix.c, node->matrix.d));
    }
    Vec3& p = c->transform().localPosition();
    if (horizontal) p.x += event.delta.x / sx;
    if (vertical) p.y += event.delta.y / sy;
    // Keep the content within its range on the axes that scroll.
    place(normalizedPosition(), horizontal, vertical);
}

void ScrollView::onCreate() {
    if (initialPosition_) setNormalizedPosition(*initialPosition_);
}

void ScrollView::readFields(FieldReader& reader) {
    reader.part("content", content);
    reader.read("horizontal", horizontal);
    reader.read("vertical", vertical);
    Vec2 position;
    if (reader.read("normalizedPosition", position)) initialPosition_ = position;
}

}  // namespace engine
