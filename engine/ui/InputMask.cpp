/*
 * Draws a mask over the whole canvas and keeps a list of enabled masks, so that one outside any
 * canvas can be found without walking the scene. Enabling adds a mask to the list and disabling
 * removes it, which keeps the raw pointers valid only while that pairing holds.
 */
#include "engine/ui/InputMask.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// One list serves all engines, so lookups must compare the engine.
std::vector<InputMask*>& enabledMasks() {
    static std::vector<InputMask*> list;
    return list;
}

}  // namespace

void InputMask::paint(Painter& painter, const UiNode& node) const {
    Color c = drawColor(node);
    // A fully transparent mask skips drawing but still takes input, since hits does not look at
    // the colour.
    if (c.a <= 0.0f) return;
    SpriteDraw draw;
    draw.color = c;
    painter.drawSprite(Canvas::kBounds, draw);
}

}  // namespace engine

namespace engine {

void InputMask::onEnable() { enabledMasks().push_back(this); }

void InputMask::onDisable() { std::erase(enabledMasks(), this); }

InputMask* InputMask::blockingEverything(const Engine& engine) {
    for (InputMask* m : enabledMasks())
        if (&m->engine() == &engine && m->isActiveAndEnabled() && m->raycastTarget() && !Canvas::canvasOf(m->object()))
            return m;
    return nullptr;
}

}  // namespace engine
