#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/Object.h"

namespace engine {

Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    Affine2 r;
    if (std::fabs(det) < 1e-12f) {
        // A collapsed parent (scale 0): keep positions usable rather than dividing by zero.
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Affine2 Affine2::compose(Vec3 position, float rotationDeg, Vec3 scale) {
    float rad = rotationDeg * kDegToRad;
    // Most objects are not turned: cos 0 is 1 and sin of a (signed) zero is that zero.
    float cs = rad == 0.0f ? 1.0f : std::cos(rad);
    float sn = rad == 0.0f ? rad : std::sin(rad);
    Affine2 m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.tz = position.z;
    return m;
}

Affine2 Transform::worldMatrix() const {
    Affine2 m = localMatrix();
    for (Object* p = owner_->parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
}

Vec3 Transform::position() const { return worldMatrix().apply({}); }

void Transform::setPosition(Vec3 world) {
    Object* parent = owner_->parent();
    localPosition = parent ? parent->transform().worldMatrix().inverse().apply(world) : world;
}

float Transform::rotation() const {
    float r = localRotation;
    for (Object* p = owner_->parent(); p; p = p->parent()) r += p->transform().localRotation;
    return r;
}

void Transform::setRotation(float worldDeg) {
    Object* parent = owner_->parent();
    localRotation = worldDeg - (parent ? parent->transform().rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (Object* p = owner_->parent(); p; p = p->parent()) {
        s.x *= p->transform().localScale.x;
        s.y *= p->transform().localScale.y;
        s.z *= p->transform().localScale.z;
    }
    return s;
}

}  // namespace engine
