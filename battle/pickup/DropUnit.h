#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/ItemData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class BattleUnit;

// An item drop on the battlefield ("Drop_" + ItemData type: gold and crystals, equipment,
// materials), taken with its ItemData by the battle scene when a monster dies. It pops out to
// a point near the monster and lies there; when the wave is cleared it flies to the hero from
// rest, speeding up, and leaves the battle (with the collect sound) within 0.2 of the hero's
// centre. The item's worth is counted by the run record when the wave is cleared; the flight
// is only what the player sees. Both flights run in physics steps; at most one runs at a time.
class DropUnit : public BaseUnit {
public:
    static constexpr float kCollectDistance = 0.2f;

    engine::Ref<engine::SpriteRenderer> itemSp;  // the item's icon
    ItemDataPtr data;
    engine::Ref<BattleUnit> targetUnit;  // the hero, while flying to it
    engine::Ref<engine::Rigidbody2D> body;
    float flySpeed = 0.0f;     // the flight to the hero starts from rest
    float addSpeed = 50.0f;    // units per second squared
    float limitSpeed = 25.0f;  // units per second
    engine::Vec2 nowDir;
    float nowSpeed = 0.0f;
    bool isFlyHero = false;
    bool isFlyToPos = false;
    engine::Vec3 toPos;

    void onCreate(const BaseDataPtr& payload) override;
    void onInit(const BaseDataPtr& payload) override;
    // The pop-out from `pos` (the dying monster's position).
    virtual void flyToPos(engine::Vec3 pos);
    // The flight to the hero; an unfinished pop-out is given up.
    virtual void flyToHero();
    void fixedUpdate() override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "DropUnit"; }

private:
    void stepToHero();
};
