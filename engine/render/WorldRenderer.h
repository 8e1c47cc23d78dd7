#pragma once

#include "engine/core/Component.h"
#include "engine/render/Painter.h"

namespace engine {

// Base of everything drawn in the world. Each frame the renderer draws the enabled ones on
// active objects in order of sortOrder (lower first), ties in scene order, before any UI.
class WorldRenderer : public Component {
public:
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }

    // Draws in world units; called during the render phase only.
    virtual void draw(Painter& painter) = 0;

protected:
    int sortOrder_ = 0;
};

}  // namespace engine
