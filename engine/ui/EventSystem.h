#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class Component;
class InputField;

// Delivers the frame's pointer events to the UI, in the input phase (after the Input subsystem,
// which must be added to the engine before this one). Each event is hit-tested against every
// active canvas from the top-most widget down (reverse draw order); the press goes to the
// nearest pointer receiver at or above the widget hit. An input mask takes the event and nothing
// receives it. A cancelled press ends as a release does (up and end of drag) but clicks nothing.
// Works at any time scale.
//
// Also owns the keyboard focus of input fields: a press on a field focuses it, a press anywhere
// else clears it; the focused field gets the frame's typed text, Backspace and Enter.
class EventSystem : public Subsystem {
public:
    // How far a press must move before a receiver that uses the threshold starts dragging.
    static constexpr float kDragThreshold = 8.0f;

    void attached(Engine& engine) override { engine_ = &engine; }
    void deliverInput() override;

    // The top-most widget under the point over all canvases (a blocking mask when one is up).
    RaycastHit raycast(Vec2 point) const;
    // The component that a press at the point would reach; null when nothing takes it.
    Component* receiverAt(Vec2 point) const;

    InputField* focusedField() const;
    // Null clears the focus.
    void setFocus(InputField* field);
    bool pressActive() const { return press_.active; }

    // The objects whose receivers took a click in the last input phase, in order.
    const std::vector<Ref<Object>>& clickedThisFrame() const { return clicked_; }

private:
    struct Press {
        bool active = false;
        Ref<Component> receiver;      // gets down and up
        Ref<Component> dragReceiver;  // the nearest receiver that handles drags
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
        bool clickEligible = true;
    };

    Component* receiverFor(const RaycastHit& hit) const;
    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position);
    // Ends the press; a cancelled one clicks nothing.
    void pointerUp(Vec2 position, bool cancelled = false);
    void deliverKeys();

    Engine* engine_ = nullptr;
    Press press_;
    Ref<Component> focused_;
    std::vector<Ref<Object>> clicked_;
};

}  // namespace engine
