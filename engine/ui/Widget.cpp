/*
 * Reads the shared widget fields; alpha_ is told only when a colour was read.
 */
#include "engine/ui/Widget.h"

#include "engine/assets/FieldReader.h"

namespace engine {

void Widget::readWidgetFields(FieldReader& reader) {
    if (reader.read("color", color_)) alpha_.noteOwn();
    reader.read("raycastTarget", raycastTarget_);
}

}  // namespace engine
