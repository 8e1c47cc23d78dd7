#pragma once

#include "engine/render/Painter.h"

namespace engine {

// What the renderer's UI pass asks of a UI canvas. A component that implements it (the UI's
// Canvas) is painted after the whole world, once per frame, by its draw order and then in scene
// order, with a painter in canvas units (720 x 1280, origin at the centre, y up, letterboxed
// into the output).
//
// Only the outermost one on a branch of the scene is asked: one found below another is taken to
// be part of the outer one's tree and is not painted again. Inactive objects and disabled
// components are skipped.
class CanvasDrawable {
public:
    virtual ~CanvasDrawable() = default;
    // Paints the canvas's whole tree, back to front.
    virtual void paintCanvas(Painter& painter) = 0;
    // Lower orders are painted first (under higher ones).
    virtual int drawOrder() const { return 0; }
};

}  // namespace engine
