#include "engine/ui/Widget.h"

#include "engine/assets/FieldReader.h"

namespace engine {

void Widget::readWidgetFields(FieldReader& reader) {
    reader.read("color", color_);
    reader.read("raycastTarget", raycastTarget_);
}

}  // namespace engine
