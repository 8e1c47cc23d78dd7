#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/HeartData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Rigidbody2D;
}  // namespace engine

// A healing heart dropped by a monster (TUnit::HeartUnit), taken with its HeartData and drawn at
// its row's scale, bobbing. It pops out to a point near the monster and lies there until the
// hero's "collect" zone touches it (also during the pop-out): the hero heals by
// HeroUnit::collectHeart and the heart leaves the battle. A hero that is down collects nothing;
// a heart it lies on is collected once the hero stands again. Hearts have no lifetime.
class HeartUnit : public BaseUnit {
public:
    engine::Ref<engine::Animation> ani;  // the bobbing
    engine::Ref<engine::Rigidbody2D> body;
    HeartDataPtr data;
    bool isBlink = false;  // not used
    bool isFlyToPos = false;
    engine::Vec3 toPos;

    void onCreate(const BaseDataPtr& payload) override;
    void onInit(const BaseDataPtr& payload) override;
    void onRemove() override;
    // The pop-out from `pos` (the dying monster's position).
    virtual void flyToPos(engine::Vec3 pos);
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "HeartUnit"; }

private:
    // The hero collects it now when it can; false when the hero is down.
    bool tryCollect();

    bool inCollect_ = false;  // the hero's collect zone is on it
};
