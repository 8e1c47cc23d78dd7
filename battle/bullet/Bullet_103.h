#pragma once

#include "battle/bullet/Bullet_1.h"

// A zone that grows (otherInfo {start scale, end scale}) linearly over its lifetime, in place
// of the row's scale.
class Bullet_103 : public Bullet_1 {
public:
    float nowScale = 1.0f;
    float scaleSpeed = 0.0f;

    void onInit(const BaseDataPtr& payload) override;
    void fixedUpdate() override;
    std::string_view typeName() const override { return "Bullet_103"; }
};
