/*
 * Turns a press, drag and release into a move direction on one shared JoyData, sent with each
 * event. The press fixes beginPos, from which drags measure their offset; a drag clamps that
 * offset to radius, eases the handle towards it and writes moveDir; the release zeroes moveDir. A
 * press creates joyData through onInit if it is still missing, while a drag or release without it
 * does nothing.
 */
#include "battle/hud/JoyMod.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr float kNoDistance = 1e-5f;

// Works in the plane and drops z. A length at or below kNoDistance gives the zero vector, which
// avoids dividing by almost nothing.
engine::Vec3 unitOrZero(engine::Vec3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= kNoDistance) return {};
    return {v.x / length, v.y / length, 0.0f};
}

}  // namespace

void JoyMod::readFields(engine::FieldReader& r) {
    r.part("scope", scope);
    r.part("joy", joy);
}

void JoyMod::onInit(const BaseDataPtr&) {
    joyData = JoyData::create({0.0f, 0.0f});
    if (engine::Object* ring = scope.get()) {
        ring->setActive(false);
        const auto* rect = ring->getComponent<engine::UiRect>();
        radius = rect ? rect->size.x * 0.5f : 0.0f;
    }
}

engine::Vec3 JoyMod::localPoint(engine::Vec2 p) const {
    // The touch area covers the canvas from its centre, so canvas units are its own units,
    // shifted by where the area itself sits.
    engine::Vec2 offset{};
    if (auto node = engine::Canvas::nodeOf(object())) offset = node->rect.center();
    return {p.x - offset.x, p.y - offset.y, 0.0f};
}

void JoyMod::onPointerDown(const engine::PointerEventData& event) {
    if (!joyData) onInit(nullptr);
    const engine::Vec3 p = localPoint(event.position);
    if (engine::Object* ring = scope.get()) {
        ring->setActive(true);
        ring->transform().localPosition() = p;
    }
    beginPos = p;
    // The handle starts at the touch point (it sits on the ring's centre).
    if (engine::Object* handle = joy.get(); handle && handle->parent() != scope.get()) handle->transform().localPosition() = p;
    send(EEvent::joyBegin);
}

void JoyMod::onDrag(const engine::PointerEventData& event) {
    if (!joyData) return;
    const engine::Vec3 p = localPoint(event.position);
    toPos = p;
    const engine::Vec3 offset{p.x - beginPos.x, p.y - beginPos.y, 0.0f};
    float d = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // With radius 100 and an offset of (300, 400), d is 500 and u is (0.6, 0.8), so toPos lies
    // (60, 80) from beginPos and d becomes 100.
    if (d > radius) {
        const engine::Vec3 u = unitOrZero(offset);
        toPos = {beginPos.x + u.x * radius, beginPos.y + u.y * radius, 0.0f};
        d = radius;
    }
    if (engine::Object* handle = joy.get()) {
        // The handle lives inside the ring: its goal is relative to the ring's centre.
        const bool inRing = handle->parent() == scope.get();
        const engine::Vec3 goal = inRing ? engine::Vec3{toPos.x - beginPos.x, toPos.y - beginPos.y, 0.0f} : toPos;
        engine::Vec3& at = handle->transform().localPosition();
        // The share of the remaining gap closed this frame: 0.4 at 0.01 s, and 1 from 0.025 s on,
        // where the clamp prevents overshoot. Only the handle's picture is eased; moveDir below
        // uses toPos and does not lag.
        const float t = std::clamp(kHandleEase * time().deltaTime(), 0.0f, 1.0f);
        at = {at.x + (goal.x - at.x) * t, at.y + (goal.y - at.y) * t, 0.0f};
    }
    const engine::Vec3 u = unitOrZero({toPos.x - beginPos.x, toPos.y - beginPos.y, 0.0f});
    // At half of the radius this is 0.65 + 0.35 x 0.5 = 0.825. A zero radius skips the division;
    // toPos then equals beginPos, so moveDir is still zero.
    const float strength = radius > 0.0f ? kMinPush + (1.0f - kMinPush) * d / radius : kMinPush;
    joyData->moveDir = {u.x * strength, u.y * strength};
    send(EEvent::joyMove);
}

void JoyMod::onPointerUp(const engine::PointerEventData&) {
    if (!joyData) return;
    if (engine::Object* ring = scope.get()) ring->setActive(false);
    if (engine::Object* handle = joy.get())
        handle->transform().localPosition() = handle->parent() == scope.get() ? engine::Vec3{} : beginPos;
    // Zeroed before the send, because joyEnd carries this same object and its listeners read the
    // direction from it.
    joyData->moveDir = {0.0f, 0.0f};
    send(EEvent::joyEnd);
}

void JoyMod::send(EEvent evt) {
    Game::evnetMgr->sendEvent(evt, joyData);
}
