#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// The battle camera's follower, on the root's camera object (Root::follow). In battle it eases
// towards the hero and stays inside bounds scaled to the current map; on the main screen it has
// no target and stands still. It lives as long as the root object. Whatever the bounds, the
// hero is kept wholly in view.
//
// Template fields: "offset", "min", "max" (x and y given for a map of defaultMapSize pixels;
// z used as it is), "lerpSpeed".
class CameraFollow : public engine::Component {
public:
    static constexpr float kCameraZ = -10.0f;
    // How far inside the view's edges the hero's position is kept (its body, ring and hp bar).
    static constexpr engine::Vec2 kKeepInView{0.9f, 1.3f};

    // "reSet" is bound: the main screen, which may not know the battle's code, sends it.
    CameraFollow();

    engine::Ref<engine::Object> target;  // the hero in battle; none on the main screen
    engine::Vec3 offset{0.0f, 0.0f, kCameraZ};
    engine::Vec3 min{-3.92f, -3.84f, kCameraZ};
    engine::Vec3 max{3.92f, 3.84f, kCameraZ};
    float lerpSpeed = 1.0f;  // share of the remaining way per second of frame time (at most all)
    engine::Vec2 defaultMapSize{1504.0f, 2048.0f};

    // The follower on the root's camera object, or null.
    static CameraFollow* main();

    // The camera on the same object, or null. Asked for on every damage number: kept once found
    // (a component lives as long as its object), so that the lookups of the follower and of its
    // camera do not keep pushing each other out of the object's one-answer lookup.
    engine::Camera* camera();

    // Puts the camera at (pos.x, pos.y, -10) at once.
    void setPos(engine::Vec3 pos);
    // No target, camera at (0, 0, -10).
    void reSet();

    // First frame: with a target already set, the offset is the current one.
    void start() override;
    // End of frame (after every per-frame hook and timer): ease towards target + offset.
    void lateUpdate() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "CameraFollow"; }

private:
    engine::Camera* camera_ = nullptr;
};
