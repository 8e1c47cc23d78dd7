#pragma once

#include <memory>

#include "app/event/EEvent.h"
#include "app/unit/BaseMod.h"
#include "data/player/JoyData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerTarget.h"

namespace engine {
class Object;
}

// The floating joystick on the battle scene's template (GameScene::joyMod), a touch area over
// the battlefield. Its ring shows where the pointer goes down, the handle follows the drag within
// the ring, and the hero hears EEvent::joyBegin, joyMove and joyEnd, all with the one JoyData:
// moveDir = unit direction x (0.65 + 0.35 x d / radius), d the push clamped to the ring, so any
// push is at least 0.65 strong and the full ring gives 1. Positions are canvas units.
class JoyMod : public BaseMod, public engine::PointerTarget {
public:
    static constexpr float kMinPush = 0.65f;
    static constexpr float kHandleEase = 40.0f;  // per second of scaled time

    engine::Ref<engine::Object> scope;  // the ring, shown only while touched
    engine::Ref<engine::Object> joy;    // the handle
    engine::Vec3 beginPos;
    engine::Vec3 toPos;
    std::shared_ptr<JoyData> joyData;
    float radius = 0.0f;  // half the ring's width

    // Battle entry: a fresh JoyData, the ring hidden, the radius measured.
    void onInit(const BaseDataPtr& data) override;

    void onPointerDown(const engine::PointerEventData& event) override;
    void onDrag(const engine::PointerEventData& event) override;
    void onPointerUp(const engine::PointerEventData& event) override;
    bool handlesDrag() const override { return true; }
    bool usesDragThreshold() const override { return false; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "JoyMod"; }

private:
    void send(EEvent evt);
    // Where a canvas point lies in the touch area's own units (the ring's parent).
    engine::Vec3 localPoint(engine::Vec2 canvasPoint) const;
};
