#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine {

// Lays the active children of its object out in cells, row by row from the top-left: each child
// is centred in its cell (its local position is set) and a child with a UiRect gets the cell size.
// `columns` > 0 fixes the number of columns, else `rows` > 0 fixes the number of rows (rows = 1
// makes a horizontal strip), else as many columns as fit the width. Inactive children take no
// cell. The canvas applies the layout whenever it draws or hit-tests the object, and nodeOf
// applies it on the way down, so cell places are always current.
//
// `align`: TopLeft starts at the rectangle's top-left corner; Top centres the block across and
// starts at the top; Center centres it both ways; BottomLeft starts at the bottom-left corner,
// each further row above the last (a strip along the screen's lower edge that grows up into the
// screen, its first row staying where it was).
class GridLayout : public Component {
public:
    enum class Align { TopLeft, Top, Center, BottomLeft };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    float padding = 0.0f;
    int columns = 0;
    int rows = 0;
    Align align = Align::TopLeft;

    // Places the children inside `localRect` (the object's rectangle in its own units).
    void apply(const Rect& localRect);

    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "GridLayout"; }
};

}  // namespace engine
