/*
 * Computes a UI object's local rectangle from its pivot and size, or takes over the parent's.
 */
#include "engine/ui/UiRect.h"

#include "engine/assets/FieldReader.h"

namespace engine {

Rect UiRect::localRect(const Rect& parentLocal) const {
    if (stretch) return parentLocal;
    // Size (100, 40) with pivot (0, 1) gives x 0, y -40: the rectangle hangs below the pivot.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void UiRect::readFields(FieldReader& reader) {
    reader.read("size", size);
    reader.read("pivot", pivot);
    reader.read("stretch", stretch);
    if (size.x < 0.0f || size.y < 0.0f) {
        Log::error(reader.context() + ".size: a size cannot be negative");
        size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    }
}

}  // namespace engine
