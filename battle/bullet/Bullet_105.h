#pragma once

#include "battle/bullet/Bullet_1.h"

// A hit zone that opens and grows: its circle collider is closed until beginColliderTime, grows
// from beginColliderRadius to endColliderRadius until endColliderTime, then closes for good.
// The four values are template values.
class Bullet_105 : public Bullet_1 {
public:
    float beginColliderTime = 0.0f;
    float endColliderTime = 0.5f;
    float beginColliderRadius = 0.5f;
    float endColliderRadius = 1.0f;
    float nowTime = 0.0f;
    float speed = 0.0f;  // radius units per second

    void onInit(const BaseDataPtr& payload) override;
    void fixedUpdate() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Bullet_105"; }
};
