#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/FieldChoice.h"

namespace engine {

float Text::drawnSize(Vec2 box) const {
    if (!fit_ || text_.empty()) return size_;
    auto& metrics = TextMetrics::shared();
    const int wrapAt = wrap_ ? std::max(1, static_cast<int>(box.x)) : 0;
    // From the text's own size down, one unit at a time: a few steps for a number that grew.
    for (int size = static_cast<int>(std::floor(size_)); size > static_cast<int>(minSize_); --size) {
        auto measured = metrics.measure(text_, size, wrapAt);
        if (!measured) return size_;
        if (measured->x <= box.x && measured->y <= box.y) return size == static_cast<int>(std::floor(size_)) ? size_ : static_cast<float>(size);
    }
    return minSize_;
}

void Text::paint(Painter& painter, const UiNode& node) const {
    if (text_.empty()) return;
    TextDraw draw;
    draw.size = drawnSize({std::fabs(node.rect.width), std::fabs(node.rect.height)});
    draw.color = drawColor(node);
    draw.align = align_;
    draw.wrap = wrap_;
    painter.drawText(node.rect, text_, draw);
}

void Text::readFields(FieldReader& reader) {
    readWidgetFields(reader);
    reader.read("text", text_);
    if (reader.read("size", size_) && size_ <= 0.0f) {
        Log::error(reader.context() + ".size: a text size must be above 0");
        size_ = 28.0f;
    }
    reader.read("wrap", wrap_);
    reader.read("fit", fit_);
    reader.read("minSize", minSize_);
    readChoice(reader, "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
               align_);
}

}  // namespace engine
