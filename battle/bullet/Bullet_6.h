#pragma once

#include "battle/bullet/BulletUnit.h"
#include "engine/core/Object.h"

// A lobbed bullet (typeInfo {reference distance d, least flight time, least apex height,
// flight time at d, apex height at d}): seen from above at a slant, its ground point moves from
// the launch point to the target point in the flight time while its height rises to the apex
// and falls back; a shadow ("projectionObj") marks the ground point. With its collider off in
// flight, it lands with a one-step collider pulse and leaves in the next step.
class Bullet_6 : public BulletUnit {
public:
    engine::Ref<engine::Object> projection;  // made for the flight, destroyed on removal
    engine::Vec3 projectionPos;              // the ground point
    float bulletHeight = 0.0f;
    float nowTime = 0.0f;
    float nowSpeed = 0.0f;

    void onInit(const BaseDataPtr& payload) override;
    void fixedUpdate() override;
    void onRemove() override;
    virtual void onGround() {}
    std::string_view typeName() const override { return "Bullet_6"; }

    // The shadow's transform while the bullet flies; null once the shadow is gone.
    engine::Transform* projectionTransform() const {
        engine::Object* shadow = projection.get();
        return shadow ? &shadow->transform() : nullptr;
    }
    float flightTime() const { return flightTime_; }
    float apexHeight() const { return apexHeight_; }

private:
    void dropProjection();

    float flightTime_ = 0.0f;
    float apexHeight_ = 0.0f;
    float groundDistance_ = 0.0f;  // from the launch point to the target point
};
