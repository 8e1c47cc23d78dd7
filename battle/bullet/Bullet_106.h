#pragma once

#include "battle/bullet/Bullet_1.h"
#include "engine/core/Object.h"

// A ball that swings out and back on a ring emitter (otherInfo {radial speed, greatest
// radius}): it rides its ring at the ring's radius, moves out along its direction to the
// greatest radius and back to the centre on frame time, then hides and stops hitting until its
// lifetime or its ring ends it. It never follows an owner.
class Bullet_106 : public Bullet_1 {
public:
    engine::Ref<engine::Object> ballObj;
    float nowRadius = 0.0f;
    int stage = 1;

    void onInit(const BaseDataPtr& payload) override;
    void update() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Bullet_106"; }
};
