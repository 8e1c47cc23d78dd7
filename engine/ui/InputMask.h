#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// A full-screen input blocker (the global mask shown while an ad loads or a login runs). While
// its object is active it takes every pointer event that reaches it, whatever its rectangle, so
// nothing drawn below it gets one; nothing receives the events it takes. On a canvas it blocks
// what that canvas and the canvases under it draw before it; outside any canvas it blocks every
// canvas. It is drawn in its colour, fully transparent by default.
class InputMask : public Widget {
public:
    InputMask() { setColor({0, 0, 0, 0}); }

    void paint(Painter& painter, const UiNode& node) const override;
    bool hits(Vec2 point, const UiNode& node) const override { return raycastTarget(); }
    void readFields(FieldReader& reader) override { readWidgetFields(reader); }
    void onEnable() override;
    void onDisable() override;

    // An active mask of this engine that is on no canvas (it blocks all UI input), or null.
    static InputMask* blockingEverything(const Engine& engine);
    std::string_view typeName() const override { return "InputMask"; }
};

}  // namespace engine
