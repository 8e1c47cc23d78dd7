#pragma once

#include <memory>

#include "battle/fighter/BattleUnit.h"
#include "data/tables/combat/ETrigger.h"

class Countdown;
class HeartUnit;
class DropBallUnit;
class SkillData;

// The player's fighter (THero battlePrefab of the chosen hero), taken once per battle. It runs
// where the joystick points, attacks in one of the two control modes, picks the nearest monster
// in range, fires the taken skills on its triggers, shrugs off hits during its hurt cooldown and
// its revive shield, and heals or buffs itself from pick-ups. Its statistics are the hero's
// record DataMgr::roleData, which outlives the battle.
class HeroUnit : public BattleUnit {
public:
    static constexpr float kShieldSeconds = 3.0f;
    static constexpr int kHealEffect = 50;

    engine::Ref<engine::Object> shieldObj;
    bool isShield = false;
    // Seconds since the last accepted hit. Starts at 0 with the object and is not reset when the
    // hero is taken again, so a new battle begins with the hurt cooldown's grace.
    float nowHurtTime = 0.0f;
    float attackTime = 0.0f;
    std::shared_ptr<Countdown> down;  // the running revive shield

    void onInit(const BaseDataPtr& payload) override;
    void InitActionList() override;
    void update() override;
    void checkTarget() override;
    using BattleUnit::beAttack;
    void beAttack(BulletUnit& bullet, engine::Vec3 center) override;
    void onDie() override;
    void onRemove() override;
    void addListener() override;
    void removeListener() override;
    void onAttack() override;
    void onAttackHit(engine::Object& hitObject) override;
    void onHurt() override;
    void checkDir() override;

    // After the revive video: full hp, the collider back, 3 s of shield.
    void relife();
    void checkSkillTrigger(ETrigger triggerType, engine::Vec3 fromPos, engine::Vec3 toPos);
    void skillEmitter(const SkillData& skill, engine::Vec3 fromPos, engine::Vec3 toPos);
    // A dead hero picks nothing up: the pick-up stays on the field.
    void collectHeart(HeartUnit& heart);
    void collectBall(DropBallUnit& ball);
    // The plain shot at the target (nothing calls it; attacks come from the actions).
    void attack();

    void onJoyBegin(const BaseDataPtr& data);
    void onJoyMove(const BaseDataPtr& data);
    void onJoyEnd(const BaseDataPtr& data);

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "HeroUnit"; }

private:
    void setShield(bool on);
};
