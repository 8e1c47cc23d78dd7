#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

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

class Transform;

// What places a transform without writing it on every frame (a playing clip: thousands of damage
// numbers and hit effects move at once): the transform asks it when it is read or written.
class TransformDriver {
public:
    // Moves on by one (wrapping) at each step of the driver.
    virtual std::uint8_t placementChanges() const = 0;
    // Writes what it drives of `transform` as its last step left it.
    virtual void catchUp(Transform& transform) = 0;
    // The transform is being freed while driven: the driver lets go of it.
    virtual void transformGone(Transform& transform) = 0;

protected:
    ~TransformDriver() = default;
};

// Placement of a scene object relative to its parent: position (x, y, z), rotation about z in
// degrees, and scale (a negative x scale flips the object to face left).
//
// A driven transform (see driver) holds what its driver's last step gave it unless it was set
// since: reading or writing it first takes the driver's latest step, as if the driver had
// written every step when it came. The driver (a clip, see Animation::driveTransforms) starts
// and lets go of it itself.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    Vec3& localPosition() { return catchUp().localPosition_; }
    const Vec3& localPosition() const { return catchUp().localPosition_; }
    float& localRotation() { return catchUp().localRotation_; }
    float localRotation() const { return catchUp().localRotation_; }
    Vec3& localScale() { return catchUp().localScale_; }
    const Vec3& localScale() const { return catchUp().localScale_; }

    // World placement, through every parent.
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDeg);
    // The scale the object appears with in the world (rotation of parents ignored).
    Vec3 lossyScale() const;

    Affine2 localMatrix() const {
        const Transform& t = catchUp();
        return Affine2::compose(t.localPosition_, t.localRotation_, t.localScale_);
    }
    Affine2 worldMatrix() const;

    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }

    Object& object() const { return *owner_; }

    // At its parent's origin, unturned and unscaled (a -0 counts as off it): asked of the pools'
    // holders and the battle's root for every unit taken and given back, so told by the bits.
    bool placesAsParent() const {
        const Transform& t = catchUp();
        static_assert(sizeof(Vec3) == 3 * sizeof(float));
        constexpr std::uint64_t kOnes = std::uint64_t{std::bit_cast<std::uint32_t>(1.0f)} * 0x1'0000'0001u;
        std::uint64_t positionXY, scaleXY;
        std::memcpy(&positionXY, &t.localPosition_, sizeof positionXY);
        std::memcpy(&scaleXY, &t.localScale_, sizeof scaleXY);
        return (positionXY | std::bit_cast<std::uint32_t>(t.localPosition_.z) |
                std::bit_cast<std::uint32_t>(t.localRotation_)) == 0 &&
               scaleXY == kOnes && std::bit_cast<std::uint32_t>(t.localScale_.z) == std::bit_cast<std::uint32_t>(1.0f);
    }

    TransformDriver* driver() const { return driver_; }

private:
    friend class Animation;  // a clip's steps, written as they come now and then (see there)

    Transform& catchUp() const {
        Transform& self = const_cast<Transform&>(*this);
        if (driver_) self.catchUpDriven();
        return self;
    }
    void catchUpDriven();

    Object* owner_;
    Vec3 localPosition_;
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    std::uint8_t placementSeen_ = 0;  // the driver's change number the placement stands at
    TransformDriver* driver_ = nullptr;
};

}  // namespace engine
