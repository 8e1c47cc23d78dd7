#pragma once

#include <cstdint>
#include <memory>

#include "app/unit/BaseUnit.h"
#include "data/player/EffectData.h"

namespace engine {
class Animation;
class Time;
}

// A short-lived visual of the battlefield ("effect_" + TEffect id): a hit flash, a blast, a
// ring, the heal glow. It stands where it was placed at its scale, stays on the unit it belongs
// to only when its row says so (the heal glow on the hero), and leaves at its row's lifetime,
// counted in frame time. It never touches anything.
//
// Thousands may be on the field, so one that stays put counts only its first frame itself: from
// then on the scene counts its life together with the others that began on the same frame
// (GameScene::holdEffect) and its own frame hook is off until it is taken again; it leaves on the
// same frame as by its own count. nowLifeTime is then its age at the end of that first frame.
//
// One object: its sprite and its showing clip are on it, the clip a relative one that pulses the
// effect's size and fade over its row's scale.
//
// It enters through GameScene::addEffect and leaves through GameScene::removeUnit.
class EffectUnit : public BaseUnit {
public:
    std::shared_ptr<EffectData> data;
    float nowLifeTime = 0.0f;

    void onInit(const BaseDataPtr& payload) override;
    void update() override;
    void onRemove() override;

    // Whether it is staying on its unit (its row follows and it was given one).
    bool following() const;

    std::string_view typeName() const override { return "EffectUnit"; }

    // Its showing is over: out of the battle through the scene.
    void leave();

private:
    friend class GameScene;

    // From the row at onInit: whether it follows its unit, and how long it shows.
    bool follows_ = false;
    float lifeTime_ = 0.0f;
    const engine::Time* clock_ = nullptr;  // the engine's time; null while it has no record
    std::uint64_t heldTicket_ = 0;          // its ticket while the scene counts its life, else 0
    // Its showing clip, on its object (a component stays with its object); found at the first onInit.
    engine::Animation* show_ = nullptr;
    bool showFound_ = false;
};
