#pragma once

#include <memory>

#include "app/unit/BaseUnit.h"
#include "battle/UnitHandle.h"
#include "data/player/WarnData.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

class BattleUnit;

// An attack warning ("Warn_" + TWarn type): a marker that fills up over its row's lifetime where
// a blow is about to land, then leaves. It does not wait for its attack and its attack does not
// remove it; one that follows a fighter leaves with that fighter's death. The kinds lay it out:
// Warn_1 a circle at its point, Warn_2 a strip along its direction, Warn_3 a line from its fighter.
//
// It enters through GameScene::addWarn and leaves through GameScene::removeUnit.
class WarnUnit : public BaseUnit {
public:
    // The float of the marker's look that its fill reads (0 empty, 1 full).
    static constexpr const char* kFillProperty = "_jindu";

    engine::Ref<engine::SpriteRenderer> render;  // the marker's look; may be absent
    std::shared_ptr<WarnData> data;
    float nowLifeTime = 0.0f;  // in frame time
    float nowProgress = 0.0f;

    // The launch: scale, a clear fill, then the kind's layout.
    void onInit(const BaseDataPtr& payload) override;
    // Leaves the battle through the scene.
    void onDie() override;
    // Per frame: fill, age, and follow the fighter (or die with it).
    void update() override;
    // Moves onto the fighter it follows; the turn it was given at the launch stays.
    virtual void followPos(BattleUnit& unit);

    // The fighter it follows while that is still the same use of the unit, else null.
    BattleUnit* followUnit() const;
    bool follows() const { return followsSomeone_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "WarnUnit"; }

protected:
    // The row's length, 0 without a row.
    float length() const;
    // Position at fromPos and a turn by the angle of dir (the strip and the line).
    void placeTurned();

private:
    void die();

    UnitHandle<BattleUnit> follow_;
    bool followsSomeone_ = false;
};
