#pragma once

#include "engine/core/Math.h"

namespace engine {

class Object;

// A 2D affine map (rotation, scale, translation in x/y; z is carried as an offset).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
    float tx = 0, ty = 0, tz = 0;

    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 inverse() const;
    static Affine2 compose(Vec3 position, float rotationDeg, Vec3 scale);
};

// Placement of a scene object relative to its parent: position (x, y, z), rotation about z in
// degrees, and scale (a negative x scale flips the object to face left).
class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}

    Vec3 localPosition;
    float localRotation = 0.0f;
    Vec3 localScale{1.0f, 1.0f, 1.0f};

    // World placement, through every parent.
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDeg);
    // The scale the object appears with in the world (rotation of parents ignored).
    Vec3 lossyScale() const;

    Affine2 localMatrix() const { return Affine2::compose(localPosition, localRotation, localScale); }
    Affine2 worldMatrix() const;

    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }

    Object& object() const { return *owner_; }

private:
    Object* owner_;
};

}  // namespace engine
