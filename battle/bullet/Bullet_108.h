#pragma once

#include "battle/bullet/Bullet_1.h"

// A growing ball that bursts (otherInfo {start scale, end scale, emitter id}): it grows like
// Bullet_103 and spawns its follow-up emitter when its lifetime ends.
class Bullet_108 : public Bullet_1 {
public:
    float nowScale = 1.0f;
    float scaleSpeed = 0.0f;

    void onInit(const BaseDataPtr& payload) override;
    void fixedUpdate() override;
    void onLifeEnd() override;
    std::string_view typeName() const override { return "Bullet_108"; }
};
