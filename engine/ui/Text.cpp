#include "engine/ui/Text.h"

#include "engine/assets/FieldReader.h"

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
    std::string align;
    if (reader.read("align", align)) {
        if (align == "left") align_ = TextAlign::Left;
        else if (align == "center") align_ = TextAlign::Center;
        else if (align == "right") align_ = TextAlign::Right;
        else Log::error(reader.context() + ".align: expected left, center or right");
    }
}

}  // namespace engine
