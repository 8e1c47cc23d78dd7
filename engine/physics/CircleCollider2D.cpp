/*
 * Keeps a circle's radius and writes it, with the centre, into a Box2D circle in the body's frame.
 * A radius that fails the check is logged and the previous one stays, both in setRadius and in
 * readFields.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_circle_shape.h>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    // Written as a negated >= so that NaN, which fails every comparison, is refused too.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        Log::error("CircleCollider2D on '" + object().path() + "': radius must be a finite number >= 0");
        return;
    }
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::readFields(FieldReader& reader) {
    Collider::readFields(reader);
    float radius = radius_;
    if (reader.read("radius", radius)) {
        if (radius >= 0.0f && std::isfinite(radius)) radius_ = radius;
        else Log::error(reader.context() + ".radius: expected a finite number >= 0");
    }
}

void CircleCollider2D::shapeInto(b2Shape& shape, const Affine2& frame) const {
    auto& circle = static_cast<b2CircleShape&>(shape);
    Vec2 centre = frame.applyVector(offset()) + Vec2{frame.tx, frame.ty};
    // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scales 2
    // and 3 gives 1.5.
    float scale = std::max(std::hypot(frame.a, frame.b), std::hypot(frame.c, frame.d));
    circle.m_p.Set(centre.x, centre.y);
    circle.m_radius = std::max(radius_ * scale, kMinExtent);
}

}  // namespace engine
