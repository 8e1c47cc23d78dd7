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

Transform::~Transform() {
    if (driver_) driver_->transformGone(*this);
}

void Transform::catchUpDriven() {
    const std::uint8_t changes = driver_->placementChanges();
    if (changes == placementSeen_) return;
    placementSeen_ = changes;  // first: the driver writes the placement through its own way in
    driver_->catchUp(*this);
}

Vec3 Transform::position() const {
    // The object's own turn and scale do not move its origin: the parents' maps carried over the
    // local position are the translation of the world matrix, with the same operations in the
    // same order (no sine and cosine of a turned bullet per call). Applying the world matrix to
    // the origin adds the matrix's a * 0 + c * 0 (and b * 0 + d * 0) first, which changes the
    // sum only for a zero (its sign) or a value that is not finite: those take the full way.
    const Transform& self = catchUp();
    const float rot = self.localRotation_;
    if (!std::isfinite(rot) || !std::isfinite(self.localScale_.x) || !std::isfinite(self.localScale_.y))
        return worldMatrix().apply({});
    Vec3 p = self.localPosition_;
    for (Object* o = owner_->parent(); o; o = o->parent()) p = o->transform().localMatrix().apply(p);
    if (p.x == 0.0f || p.y == 0.0f || !std::isfinite(p.x) || !std::isfinite(p.y)) return worldMatrix().apply({});
    p.z = 0.0f + p.z;  // as the origin's z is added in the full way
    return p;
}

void Transform::setPosition(Vec3 world) {
    Object* parent = owner_->parent();
    localPosition() = parent ? parent->transform().worldMatrix().inverse().apply(world) : world;
}

float Transform::rotation() const {
    float r = localRotation();
    for (Object* p = owner_->parent(); p; p = p->parent()) r += p->transform().localRotation();
    return r;
}

void Transform::setRotation(float worldDeg) {
    Object* parent = owner_->parent();
    localRotation() = worldDeg - (parent ? parent->transform().rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale();
    for (Object* p = owner_->parent(); p; p = p->parent()) {
        const Vec3& parentScale = p->transform().localScale();
        s.x *= parentScale.x;
        s.y *= parentScale.y;
        s.z *= parentScale.z;
    }
    return s;
}

}  // namespace engine
