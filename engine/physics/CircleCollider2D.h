#pragma once

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

// A circle. Its world radius is radius x the larger of the object's world x and y scales.
class CircleCollider2D final : public Collider {
public:
    float radius() const { return radius_; }
    // Keeps the contacts it still overlaps (the fixture is reshaped in place before the next step).
    void setRadius(float radius);

    // Collider fields plus "radius".
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "CircleCollider2D"; }

private:
    ShapeKind shapeKind() const override { return ShapeKind::Circle; }
    void shapeInto(b2Shape& shape, const Affine2& frame) const override;

    float radius_ = 0.5f;
};

}  // namespace engine
