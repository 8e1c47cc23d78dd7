/*
 * Counts the active children, settles columns and rows, measures the block they form, picks its
 * starting corner and writes each child's local position. Nothing is kept between calls, so the
 * same inputs give the same places again. Y grows upward, so rows step down in y except for
 * BottomLeft.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/FieldChoice.h"
#include "engine/ui/UiRect.h"

namespace engine {

void GridLayout::apply(const Rect& localRect) {
    std::vector<Object*> cells;
    for (int i = 0; i < object().childCount(); ++i)
        if (Object* child = object().child(i); child->activeSelf()) cells.push_back(child);
    if (cells.empty()) return;
    const int n = static_cast<int>(cells.size());
    int cols = 1;
    if (columns > 0) {
        cols = columns;
    } else if (rows > 0) {
        // Rounds up so that the fixed row count is enough: 5 children in 2 rows give (5 + 1) / 2 =
        // 3 columns.
        cols = (n + rows - 1) / rows;
    } else {
        float step = cellSize.x + spacing.x;
        // The last column needs no gap after it, so one spacing is added back: width 320, cells of
        // 100 and gaps of 10 give 330 / 110 = 3 columns.
        float room = localRect.width - 2.0f * padding + spacing.x;
        cols = step > 0.0f ? std::max(1, static_cast<int>(std::floor(room / step))) : 1;
    }
    // Keeps empty columns out of the block width, so 2 children under columns = 5 are still
    // centred as a pair.
    cols = std::min(cols, n);
    const int usedRows = (n + cols - 1) / cols;
    const float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    const float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;

    float left = localRect.x + padding;
    float top = localRect.y + localRect.height - padding;
    if (align != Align::TopLeft && align != Align::BottomLeft) left = localRect.x + (localRect.width - blockW) * 0.5f;
    // Height 400 and a block of 200 put the top at 300, which leaves 100 free above and below.
    if (align == Align::Center) top = localRect.y + (localRect.height + blockH) * 0.5f;

    for (int i = 0; i < n; ++i) {
        Object* cell = cells[static_cast<std::size_t>(i)];
        int col = i % cols;
        int row = i / cols;
        Vec3& p = cell->transform().localPosition();
        p.x = left + col * (cellSize.x + spacing.x) + cellSize.x * 0.5f;
        p.y = align == Align::BottomLeft ? localRect.y + padding + row * (cellSize.y + spacing.y) + cellSize.y * 0.5f
                                         : top - row * (cellSize.y + spacing.y) - cellSize.y * 0.5f;
        if (auto* rect = cell->getComponent<UiRect>()) {
            rect->size = cellSize;
            // The position set above is the cell's centre, so the pivot must be the centre too.
            rect->pivot = {0.5f, 0.5f};
            rect->stretch = false;
        }
    }
}

void GridLayout::readFields(FieldReader& reader) {
    reader.read("cellSize", cellSize);
    reader.read("spacing", spacing);
    reader.read("padding", padding);
    reader.read("columns", columns);
    reader.read("rows", rows);
    if (columns < 0 || rows < 0) {
        Log::error(reader.context() + ": columns and rows cannot be negative");
        columns = std::max(columns, 0);
        rows = std::max(rows, 0);
    }
    readChoice(reader, "align", {{"topLeft", Align::TopLeft}, {"top", Align::Top}, {"center", Align::Center},
                                   {"bottomLeft", Align::BottomLeft}}, align);
}

}  // namespace engine
