#pragma once

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

// A rectangle of `size` (width along the object's x axis), centred on the offset, turned and
// scaled with the object. A beam sets its width to its length and its offset to half of it.
class BoxCollider2D final : public Collider {
public:
    Vec2 size() const { return size_; }
    // Keeps the contacts it still overlaps (the fixture is reshaped in place before the next step).
    void setSize(Vec2 size);

    // Collider fields plus "size" ([width, height]).
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "BoxCollider2D"; }

private:
    ShapeKind shapeKind() const override { return ShapeKind::Box; }
    void shapeInto(b2Shape& shape, const Affine2& frame) const override;

    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
