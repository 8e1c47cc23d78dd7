#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/DropBallData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

// A buff ball dropped by an elite (TDropBall prefab: Ball_1 move speed, Ball_2 attack speed,
// Ball_3 crit), taken with its DropBallData. It pops out to a point near the monster and lies
// there until the hero's "collect" zone touches it (also during the pop-out): the hero takes
// the row's timed ability by HeroUnit::collectBall and the ball leaves the battle. A hero that
// is down collects nothing; a ball it lies on is collected once the hero stands again.
class DropBallUnit : public BaseUnit {
public:
    engine::Ref<engine::Rigidbody2D> body;
    DropBallDataPtr data;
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

    std::string_view typeName() const override { return "DropBallUnit"; }

private:
    bool tryCollect();

    bool inCollect_ = false;
};
