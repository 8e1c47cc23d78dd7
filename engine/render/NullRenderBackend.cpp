/*
 * Records draw calls as data instead of rendering them. beginFrame() empties the list and resets
 * the clip to the whole output; each draw then stores the clip in force at that moment, so a later
 * clip does not alter earlier entries.
 */
#include "engine/render/NullRenderBackend.h"

#include <algorithm>

namespace engine {

void NullRenderBackend::beginFrame(Color clear) {
    draws_.clear();
    clear_ = clear;
    clip_ = {0, 0, width_, height_};
}

void NullRenderBackend::drawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, Color color) {
    if (vertices.empty()) return;
    Draw d;
    d.sprite = sprite ? sprite->name : std::string();
    d.color = color;
    // Starts from the first vertex, not zero: triangles spanning x = 100 to 200 would otherwise
    // report left = 0.
    d.left = d.right = vertices[0].x;
    d.top = d.bottom = vertices[0].y;
    for (const Vertex& v : vertices) {
        d.left = std::min(d.left, v.x);
        d.right = std::max(d.right, v.x);
        d.top = std::min(d.top, v.y);
        d.bottom = std::max(d.bottom, v.y);
    }
    d.vertices.assign(vertices.begin(), vertices.end());
    d.clip = clip_;
    draws_.push_back(std::move(d));
}

void NullRenderBackend::drawText(std::string_view utf8, const TextStyle& style, const PixelRect& box) {
    Draw d;
    d.kind = Draw::Kind::Text;
    d.text = std::string(utf8);
    d.color = style.color;
    d.left = static_cast<float>(box.x);
    d.top = static_cast<float>(box.y);
    d.right = static_cast<float>(box.x + box.width);
    d.bottom = static_cast<float>(box.y + box.height);
    d.clip = clip_;
    d.pixelSize = style.pixelSize;
    draws_.push_back(std::move(d));
}

}  // namespace engine
