#pragma once

#include "battle/bullet/BulletUnit.h"

// A shot that falls onto its target point (typeInfo {start speed, acceleration, speed limit,
// least and greatest height, least and greatest sideways offset}): it starts above the point with
// its collider off, and when it reaches the point's height it lands there with a one-step
// collider pulse (every fighter under it is hit in that step) and leaves in the next step.
class Bullet_2 : public BulletUnit {
public:
    float nowSpeed = 0.0f;

    void onInit(const BaseDataPtr& payload) override;
    void fixedUpdate() override;
    virtual void onGround() {}
    std::string_view typeName() const override { return "Bullet_2"; }
};
