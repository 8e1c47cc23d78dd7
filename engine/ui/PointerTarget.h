#pragma once

#include "engine/core/Math.h"

namespace engine {

// One pointer event as a UI receiver sees it. Positions are in canvas units.
struct PointerEventData {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the previous event of this press
};

// Implemented by components that take pointer events (buttons, toggles, sliders, input fields,
// scroll views, the joystick's touch area). The event system hit-tests the top-most widget under
// the pointer and hands the press to the nearest receiver at or above that widget's object; a
// component implements this interface next to its Component base.
//
// A press: down, then (once the pointer has moved far enough, or at once for receivers that do
// not use the threshold) begin-drag, drag..., end-drag on the nearest receiver that handles drags,
// then up on the pressed receiver, and a click when the pointer comes up over the same receiver
// that was pressed and no other receiver took the drag.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    virtual void onPointerDown(const PointerEventData& event) {}
    virtual void onPointerUp(const PointerEventData& event) {}
    virtual void onPointerClick(const PointerEventData& event) {}
    virtual void onBeginDrag(const PointerEventData& event) {}
    virtual void onDrag(const PointerEventData& event) {}
    virtual void onEndDrag(const PointerEventData& event) {}

    // Whether a click now would do something (a button that is interactable).
    virtual bool acceptsClick() const { return false; }
    virtual bool handlesDrag() const { return false; }
    // False for receivers that follow the pointer from the first move (sliders, the joystick).
    virtual bool usesDragThreshold() const { return true; }
};

}  // namespace engine
