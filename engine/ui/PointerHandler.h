#pragma once

#include <functional>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

// Raw pointer down, drag and up on a touch area (the battle joystick), with no drag threshold:
// every move of a press after the down is a drag. The touch area needs a raycast target (an
// Image, possibly transparent) on its object or below. Code callbacks run first, then template
// bindings ("onDown", "onDrag", "onUp"), which get the pointer position [x, y] in canvas units
// unless they carry their own argument. A game behaviour can also implement PointerTarget itself.
class PointerHandler : public Component, public PointerTarget {
public:
    using Callback = std::function<void(const PointerEventData&)>;
    Callback onDown;
    Callback onDragged;
    Callback onUp;

    void onPointerDown(const PointerEventData& event) override;
    void onDrag(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    bool handlesDrag() const override { return true; }
    bool usesDragThreshold() const override { return false; }
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "PointerHandler"; }

private:
    void deliver(const char* where, const Callback& callback, const std::vector<MethodBinding>& bindings,
                 const PointerEventData& event);

    std::vector<MethodBinding> downBindings_;
    std::vector<MethodBinding> dragBindings_;
    std::vector<MethodBinding> upBindings_;
};

}  // namespace engine
