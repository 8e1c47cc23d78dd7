#include "battle/warn/Warn_2.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

void Warn_2::onInit(const BaseDataPtr& payload) {
    WarnUnit::onInit(payload);
    placeTurned();
    engine::SpriteRenderer* r = render.get();
    if (!r) return;
    const engine::Vec2 size = r->drawnSize();
    r->setSize({length(), size.y});
    // The look is a child of the warning: it starts at the warning's point and runs forward.
    if (&r->object() != &object()) r->object().transform().localPosition() = {length() * 0.5f, 0.0f, 0.0f};
}
