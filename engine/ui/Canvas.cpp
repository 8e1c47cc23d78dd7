#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Enabled canvases of every engine; each canvas is listed from onEnable to onDisable.
std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}

Rect toCanvas(const Affine2& m, const Rect& local) {
    Vec3 c = m.apply(Vec3(local.center()));
    float w = local.width * std::hypot(m.a, m.b);
    float h = local.height * std::hypot(m.c, m.d);
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

float groupAlpha(const Object& o) {
    const auto* group = o.getComponent<CanvasGroup>();
    return group && group->enabled() ? group->alpha : 1.0f;
}

// Lays out a grid's cells; true for a grid.
bool layoutChildren(const UiNode& node) {
    auto* grid = node.object->getComponent<GridLayout>();
    if (!grid || !grid->enabled()) return false;
    grid->apply(node.localRect);
    return true;
}

bool clipsChildren(const Object& o) {
    const auto* scroll = o.getComponent<ScrollView>();
    return scroll && scroll->enabled();
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A grid cell under a clipping viewport that lies well out of it: its rectangle grown by its own
// size on every side misses the viewport, so nothing of it shows there, not even a badge or
// frame that pokes out of it. A long list draws and hit-tests only the cells near its viewport.
// A cell of no size (its parts placed around a point) is never passed by.
bool farOutside(const Rect& cell, const Rect& view) {
    if (cell.width <= 0.0f || cell.height <= 0.0f) return false;
    const float x0 = cell.x - cell.width, x1 = cell.x + 2.0f * cell.width;
    const float y0 = cell.y - cell.height, y1 = cell.y + 2.0f * cell.height;
    return x1 < view.x || x0 > view.x + view.width || y1 < view.y || y0 > view.y + view.height;
}

// `view`: where the clipping viewports above let drawing show (none above: everywhere).
void paintNode(const UiNode& node, Painter& painter, const Rect* view) {
    for (const Widget* w : node.object->getComponents<Widget>())
        if (w->enabled()) w->paint(painter, node);
    const bool grid = layoutChildren(node);
    const bool clip = clipsChildren(*node.object);
    Rect inner;
    if (clip) {
        painter.pushClip(node.rect);
        inner = view ? intersection(*view, node.rect) : node.rect;
        view = &inner;
    }
    for (int i = 0; i < node.object->childCount(); ++i) {
        Object* child = node.object->child(i);
        if (!child->activeSelf()) continue;
        const UiNode childNode = Canvas::childNode(node, *child);
        if (grid && view && farOutside(childNode.rect, *view)) continue;
        paintNode(childNode, painter, view);
    }
    if (clip) painter.popClip();
}

bool hitNode(const UiNode& node, Vec2 point, RaycastHit& out, bool clipped) {
    const bool grid = layoutChildren(node);
    const bool clip = clipsChildren(*node.object);
    // Content scrolled out of a scroll view's viewport cannot be hit.
    if (!clip || node.rect.contains(point)) {
        clipped = clipped || clip;
        for (int i = node.object->childCount() - 1; i >= 0; --i) {
            Object* child = node.object->child(i);
            if (!child->activeSelf()) continue;
            const UiNode childNode = Canvas::childNode(node, *child);
            if (grid && clipped && farOutside(childNode.rect, {point.x, point.y, 0.0f, 0.0f})) continue;
            if (hitNode(childNode, point, out, clipped)) return true;
        }
    }
    auto widgets = node.object->getComponents<Widget>();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if ((*it)->enabled() && (*it)->hits(point, node)) {
            out = {node.object, *it};
            return true;
        }
    }
    return false;
}

// Sibling indices from the top of the scene: orders objects as a depth-first walk meets them.
std::vector<int> scenePosition(const Object& o) {
    std::vector<int> key;
    for (const Object* p = &o; p; p = p->parent()) key.push_back(p->siblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

UiNode Canvas::rootNode() const {
    UiNode node;
    node.object = &object();
    node.localRect = kBounds;
    node.rect = kBounds;
    node.alpha = groupAlpha(object());
    return node;
}

UiNode Canvas::childNode(const UiNode& parent, Object& child) {
    const Transform& t = child.transform();
    UiNode node;
    node.object = &child;
    node.matrix = parent.matrix * t.localMatrix();
    const auto* rect = child.getComponent<UiRect>();
    node.localRect = rect ? rect->localRect(parent.localRect) : parent.localRect;
    node.rect = toCanvas(node.matrix, node.localRect);
    node.rotation = parent.rotation + t.localRotation();
    node.flipX = node.matrix.a * node.matrix.d - node.matrix.b * node.matrix.c < 0.0f;
    node.alpha = parent.alpha * groupAlpha(child);
    return node;
}

void Canvas::paint(Painter& painter) const { paintNode(rootNode(), painter, nullptr); }

RaycastHit Canvas::raycast(Vec2 point) const {
    RaycastHit hit;
    hitNode(rootNode(), point, hit, false);
    return hit;
}

std::vector<Canvas*> Canvas::activeCanvases(const Engine& engine) {
    std::vector<std::pair<std::pair<int, std::vector<int>>, Canvas*>> keyed;
    for (Canvas* c : enabledCanvases()) {
        if (&c->engine() != &engine || !c->isActiveAndEnabled()) continue;
        if (c->object().parent() && canvasOf(*c->object().parent())) continue;  // drawn by its outer canvas
        keyed.push_back({{c->sortOrder, scenePosition(c->object())}, c});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Canvas*> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(k.second);
    return out;
}

Canvas* Canvas::canvasOf(const Object& object) {
    Canvas* found = nullptr;
    for (const Object* o = &object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) found = c;
    return found;
}

std::optional<UiNode> Canvas::nodeOf(Object& object) {
    Canvas* canvas = canvasOf(object);
    if (!canvas) return std::nullopt;
    std::vector<Object*> chain;
    for (Object* o = &object; o != &canvas->object(); o = o->parent()) chain.push_back(o);
    UiNode node = canvas->rootNode();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        layoutChildren(node);
        node = childNode(node, **it);
    }
    return node;
}

Rect Canvas::localRectOf(Object& object) {
    if (auto node = nodeOf(object)) return node->localRect;
    const auto* rect = object.getComponent<UiRect>();
    return rect ? rect->localRect(kBounds) : kBounds;
}

void Canvas::onEnable() { enabledCanvases().push_back(this); }

void Canvas::onDisable() { std::erase(enabledCanvases(), this); }

void Canvas::readFields(FieldReader& reader) { reader.read("sortOrder", sortOrder); }

}  // namespace engine
