/*
 * Keeps a rectangle's size and writes it into a Box2D polygon placed in the body's frame. setSize
 * and readFields both refuse a negative or non-finite size and keep the previous one, but only
 * setSize reports the change through shapeChanged.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_polygon_shape.h>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool validSize(Vec2 size) { return size.x >= 0.0f && size.y >= 0.0f && std::isfinite(size.x) && std::isfinite(size.y); }

}  // namespace

void BoxCollider2D::setSize(Vec2 size) {
    if (!validSize(size)) {
        Log::error("BoxCollider2D on '" + object().path() + "': size must be finite and >= 0");
        return;
    }
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::readFields(FieldReader& reader) {
    Collider::readFields(reader);
    Vec2 size = size_;
    if (reader.read("size", size)) {
        if (validSize(size)) size_ = size;
        else Log::error(reader.context() + ".size: expected a finite [width, height] >= 0");
    }
}

void BoxCollider2D::shapeInto(b2Shape& shape, const Affine2& frame) const {
    auto& box = static_cast<b2PolygonShape&>(shape);
    Vec2 centre = frame.applyVector(offset()) + Vec2{frame.tx, frame.ty};
    // The length of each transformed axis is its scale, whatever the rotation, and it is never
    // negative.
    float sx = std::hypot(frame.a, frame.b);
    float sy = std::hypot(frame.c, frame.d);
    // The box's x axis follows the object's (flipped by a negative x scale, which a box ignores).
    float angle = sx > 0.0f ? std::atan2(frame.b, frame.a) : 0.0f;
    // SetAsBox takes half extents: width 4 at x scale 0.5 gives 1. kMinExtent applies to each half
    // separately.
    box.SetAsBox(std::max(0.5f * size_.x * sx, kMinExtent), std::max(0.5f * size_.y * sy, kMinExtent),
                 b2Vec2(centre.x, centre.y), angle);
}

}  // namespace engine
