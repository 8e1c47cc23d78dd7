#pragma once

#include <memory>

#include "battle/fighter/BattleUnit.h"

class Countdown;

// The fighter of every monster and treasure chest ("Monster_" + TMonster id), brought in by a
// spawn marker with its AddMonsterData. It takes the current wave's factors, chases a point
// around the hero (so monsters surround it instead of stacking), faces the hero, and at its
// death drops its loot through the scene and lies on the field for one second before it goes
// back to its pool.
class MonsterUnit : public BattleUnit {
public:
    static constexpr float kCorpseSeconds = 1.0f;

    std::shared_ptr<Countdown> countdown;  // the corpse timer

    void onInit(const BaseDataPtr& payload) override;
    void onDie() override;
    void onRemove() override;
    void InitActionList() override;
    void checkTarget() override;
    void checkDir() override;

    std::string_view typeName() const override { return "MonsterUnit"; }

protected:
    // Fires one emitter of this monster at `pos` (from and to there, along nowDir).
    void fireEmitter(int emitterId, engine::Vec3 pos);
    // Whether the current action is an attack.
    bool attacking() const;
};
