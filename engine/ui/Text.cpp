#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/FieldChoice.h"

namespace engine {

float Text::drawnSize(Vec2 box, float scale) const {
    if (!fit_ || text_.empty() || !(scale > 0.0f)) return size_;
    auto& metrics = TextMetrics::shared();
    const Vec2 pixels{box.x * scale, box.y * scale};
    // Wrapped at the box's whole pixels (the backend's box may be a pixel wider: it fits there too).
    const int wrapAt = wrap_ ? std::max(1, static_cast<int>(pixels.x)) : 0;
    // From the text's own size down, one unit at a time: a few steps for a number that grew.
    const int own = static_cast<int>(std::floor(size_));
    for (int size = own; size > static_cast<int>(minSize_); --size) {
        const float drawn = size == own ? size_ : static_cast<float>(size);
        const int pixelSize = std::max(1, static_cast<int>(std::lround(drawn * scale)));
        auto measured = metrics.measure(text_, pixelSize, wrapAt);
        if (!measured) return size_;
        if (measured->x <= pixels.x && measured->y <= pixels.y) return drawn;
    }
    return minSize_;
}

void Text::paint(Painter& painter, const UiNode& node) const {
    if (text_.empty()) return;
    TextDraw draw;
    draw.size = drawnSize({std::fabs(node.rect.width), std::fabs(node.rect.height)}, painter.pixelScale());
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
