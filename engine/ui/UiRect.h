#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine {

// The rectangle of a UI object, in its own local units. The object's Transform local position
// places the pivot point relative to the parent's pivot; the rectangle extends around the pivot
// (pivot (0.5, 0.5) = centred, (0, 1) = hanging from its top-left corner).
//
// With `stretch` the rectangle covers the parent's rectangle (the whole canvas for a canvas's
// direct child), offset by the local position, and `size` and `pivot` are not used. A UI object
// without a UiRect behaves as if it stretched: a plain grouping object covers its parent.
class UiRect : public Component {
public:
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
    bool stretch = false;

    // The rectangle in the object's local units, given the parent's local rectangle.
    Rect localRect(const Rect& parentLocal) const;

    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "UiRect"; }
};

}  // namespace engine
