#pragma once

#include "battle/bullet/BulletUnit.h"

// Straight flight (typeInfo {start speed, acceleration, speed limit, greatest distance}): flies
// along the record's dir, read afresh every step, and leaves once it is the greatest distance
// from its launch point. Speed 0 makes a standing zone that its lifetime ends.
class Bullet_1 : public BulletUnit {
public:
    float nowSpeed = 0.0f;

    void onInit(const BaseDataPtr& payload) override;
    void fixedUpdate() override;
    std::string_view typeName() const override { return "Bullet_1"; }

protected:
    // The growing kinds (Bullet_103, Bullet_108; otherInfo {start scale, end scale, ...}): the
    // scale goes from start to end linearly over the lifetime, in place of the row's scale.
    void startGrowth(float& nowScale, float& scaleSpeed);
    void grow(float& nowScale, float scaleSpeed);
};
