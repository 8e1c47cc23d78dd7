#pragma once

#include <memory>

#include "battle/bullet/Bullet_1.h"
#include "engine/core/Object.h"

class EverySeconds;

// A spinning carrier (otherInfo {emitter id, spin in degrees per second, interval}): while it
// flies it spins rotateObj and, every interval of scaled time, fires the emitter from fromObj
// along the line fromObj -> toObj.
class Bullet_101 : public Bullet_1 {
public:
    engine::Ref<engine::Object> rotateObj;
    engine::Ref<engine::Object> fromObj;
    engine::Ref<engine::Object> toObj;
    std::shared_ptr<EverySeconds> second;
    float nowRotateAngle = 0.0f;

    void onInit(const BaseDataPtr& payload) override;
    void fixedUpdate() override;
    void onRemove() override;
    void onTime();
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Bullet_101"; }

private:
    void stopTimer();
};
