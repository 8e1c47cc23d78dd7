#include "engine/ui/Text.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/FieldChoice.h"

namespace engine {

void Text::paint(Painter& painter, const UiNode& node) const {
    if (text_.empty()) return;
    TextDraw draw;
    draw.size = size_;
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
    readChoice(reader, "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
               align_);
}

}  // namespace engine
