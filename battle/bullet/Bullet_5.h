#pragma once

#include "battle/bullet/BulletUnit.h"

// Instant blasts (typeInfo: ascending pulse times in seconds): it stays where it was launched
// (or on its owner when it follows) with its collider off, and at each listed time switches it
// on for one physics step; at most one pulse starts per step.
class Bullet_5 : public BulletUnit {
public:
    float nowTime = 0.0f;
    int nowIndex = 0;

    void onInit(const BaseDataPtr& payload) override;
    void fixedUpdate() override;
    std::string_view typeName() const override { return "Bullet_5"; }
};
