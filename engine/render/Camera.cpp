/*
 * Turns a camera's position and size into a view, and that view into the scale and origin that
 * place the world on the output.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"

namespace engine {

ScreenMap CameraView::worldMap(const Letterbox& box) const {
    ScreenMap canvas = box.canvasMap();
    float scale = canvas.scale * canvasUnitsPerWorldUnit();
    // World y points up and output y down, so the camera's y is added where its x is subtracted.
    return {scale, {canvas.origin.x - position.x * scale, canvas.origin.y + position.y * scale}};
}

// The floor keeps the division by size in canvasUnitsPerWorldUnit finite for zero or negative
// input.
void Camera::setSize(float size) { size_ = std::max(size, 0.01f); }

CameraView Camera::view() const { return {object().transform().position().xy(), size_, background_}; }

void Camera::readFields(FieldReader& reader) {
    float size = size_;
    if (reader.read("size", size)) setSize(size);
    reader.read("background", background_);
}

}  // namespace engine
