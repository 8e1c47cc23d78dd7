#pragma once

#include "battle/trap/TrapMod.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A saw that slides to and fro along its track, a quarter of the track's drawn width each side
// of the middle, `time` seconds each way with linear easing, for as long as the trap is in the
// battle. Its hit zone is the emitter made at the start at the module's own position (the
// middle of the track): the zone stays there while the saw moves.
class TrapMod_3 : public TrapMod {
public:
    float time = 1.0f;  // seconds for one way
    engine::Ref<engine::Object> sawObj;
    engine::Ref<engine::Object> trackObj;
    engine::Vec3 startPos;
    engine::Vec3 endPos;

    void onInit(const BaseDataPtr& data) override;
    // Stops the saw where it is.
    void onRemove() override;
    void MoveTo();
    void MoveBack();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "TrapMod_3"; }

private:
    void move(engine::Vec3 to, bool thenBack);

    engine::TweenId tween_ = 0;
};
