#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

// A viewport (this object's rectangle) onto a larger content object: what lies outside the
// viewport is clipped and cannot be tapped, and dragging moves the content within its range.
// The content is a child of the scroll view (or of a child that covers it at offset 0); its
// UiRect size is the content size. Normalised position: x 0 = left edge shown, 1 = right edge;
// y 0 = bottom shown, 1 = top. No inertia and no elastic overshoot.
class ScrollView : public Component, public PointerTarget {
public:
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;

    Vec2 normalizedPosition() const;
    // Clamped to 0..1 on each axis; moves the content at once.
    void setNormalizedPosition(Vec2 position);
    Vec2 contentSize() const;
    void setContentSize(Vec2 size);

    void onDrag(const PointerEventData& event) override;
    bool handlesDrag() const override { return true; }
    void onCreate() override;
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "ScrollView"; }

private:
    void place(Vec2 position, bool onX, bool onY);

    std::optional<Vec2> initialPosition_;
};

}  // namespace engine
