#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace engine {

class Object;

// Where one UI object sits on its canvas, worked out top-down from the canvas. Valid for the
// call that produced it: moving or resizing anything above the object makes it stale.
struct UiNode {
    Object* object = nullptr;
    Affine2 matrix;     // the object's local units -> canvas units
    Rect localRect;     // the object's rectangle in its own local units
    Rect rect;          // the same rectangle in canvas units (rotation not applied)
    float rotation = 0.0f;  // degrees, through every parent up to the canvas
    bool flipX = false;     // an odd number of negative x scales on the way down
    float alpha = 1.0f;     // the product of the canvas-group alphas on the way down
};

}  // namespace engine
