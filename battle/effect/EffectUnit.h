#pragma once

#include <memory>

#include "app/unit/BaseUnit.h"
#include "data/player/EffectData.h"

namespace engine {
class Time;
}

// A short-lived visual of the battlefield ("effect_" + TEffect id): a hit flash, a blast, a
// ring, the heal glow. It stands where it was placed at its scale, stays on the unit it belongs
// to only when its row says so (the heal glow on the hero), and leaves at its row's lifetime,
// counted in frame time. It never touches anything.
//
// It enters through GameScene::addEffect and leaves through GameScene::removeUnit.
class EffectUnit : public BaseUnit {
public:
    std::shared_ptr<EffectData> data;
    float nowLifeTime = 0.0f;

    void onInit(const BaseDataPtr& payload) override;
    void update() override;

    // Whether it is staying on its unit (its row follows and it was given one).
    bool following() const;

    std::string_view typeName() const override { return "EffectUnit"; }

private:
    void leave();

    // From the row at onInit: whether it follows its unit, and how long it shows.
    bool follows_ = false;
    float lifeTime_ = 0.0f;
    const engine::Time* clock_ = nullptr;  // the engine's time; null while it has no record
};
