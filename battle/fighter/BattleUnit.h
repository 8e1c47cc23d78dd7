#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/unit/BaseUnit.h"
#include "data/player/BattleData.h"
#include "data/player/OrderedMap.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

class AbilityUnit;
class BaseAction;
class BulletUnit;
class HpbarUnit;

// The base of every fighter (the hero and the monsters): a pooled unit with a dynamic body, a
// circle collider tagged with its camp, a skeletal animation and the `center` marker. It holds
// the fighter's statistics, runs its action list every frame (the list's order is its priority),
// moves it with the action's velocity plus the repel of the last hit, applies the damage rule
// when a bullet hits it, dies, and carries the battle-time abilities given to it.
//
// The subclass sets `data` and then calls BattleUnit::onInit. Actions are owned by actionDic;
// nowAction points into it and is reset whenever the list is rebuilt.
class BattleUnit : public BaseUnit {
public:
    BattleUnit();
    ~BattleUnit() override;

    BattleDataPtr data;
    std::string theName;
    engine::Ref<engine::Object> center;  // body centre: aim point, origin of shots and numbers
    engine::Ref<engine::SkeletonAnimation> aniController;
    engine::Ref<engine::Object> aim;  // optional marker that monsters turn to their target
    float angleLimit = 180.0f;  // degrees per second a running monster turns
    float runRatio = 0.5f;      // chance of a new approach point after an attack
    bool isAttacking = false;
    bool isCanAttack = true;
    bool isIgnoreRepel = false;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::CircleCollider2D> colider;
    engine::Ref<HpbarUnit> hpBar;
    BaseAction* nowAction = nullptr;
    engine::Vec2 nowDir{1.0f, 0.0f};
    float nowAngle = 0.0f;
    engine::Ref<BattleUnit> target;
    engine::Vec3 targetPos;
    float targetDistance = 0.0f;
    engine::Vec2 targetDir;
    float nowRepel = 0.0f;
    engine::Vec2 nowRepelDir;
    engine::Vec2 nowVelocity;
    OrderedMap<int, std::unique_ptr<BaseAction>> actionDic;
    engine::Vec3 targetOffsetPos;
    std::vector<engine::Ref<AbilityUnit>> abilityList;

    // --- Pool hooks -------------------------------------------------------------------------
    void onCreate(const BaseDataPtr& payload) override;
    // The base initialisation; subclasses set `data` first.
    void onInit(const BaseDataPtr& payload) override;
    // Abilities removed, hp bar hidden, collider off; the fighter stays on the field.
    void onDie() override;
    void onRemove() override;

    // --- The fighter's own behaviour ----------------------------------------------------------
    virtual void InitActionList() {}
    // The per-frame step: target, scheduler, current action, repel, velocity, facing, clocks.
    void update() override;
    virtual void checkTarget() {}
    virtual void onAttack() {}
    virtual void onAttackHit(engine::Object& hitObject) {}
    virtual void onHurt() {}
    // After an action has begun / has run its course.
    virtual void onActionBegin() {}
    virtual void onActionFinish() {}
    // The damage rule, run by a bullet that hits the fighter. `center` is centerPos() as the
    // bullet found it for its hit effect (nothing moves the fighter in between).
    virtual void beAttack(BulletUnit& bullet, engine::Vec3 center);
    void beAttack(BulletUnit& bullet) { beAttack(bullet, centerPos()); }
    virtual void checkDir() {}
    virtual void setTargetOffsetPos();

    // --- Scheduler and abilities --------------------------------------------------------------
    void checkAction();
    bool changeAction(BaseAction* action);
    // Rebuilds actionDic from TAction ids in priority order (the current action is broken first).
    void buildActions(const std::vector<int>& actionIds);
    void addBattleAbility(int id);
    // Called by an ability unit whose time is up; the unit then returns itself to its pool.
    void removeBattleAbility(AbilityUnit* unit);
    // The most recently added ability of that id, if any, is removed and its unit pooled.
    void removeBattleAbilityById(int id);
    void removeAllBattleAbility();

    // --- Reads ----------------------------------------------------------------------------------
    float attr(EAttrType type) const { return data ? data->getFinalAttr(type) : 0.0f; }
    // Final move speed, never below 0 (stacked slows cannot make a fighter run backwards).
    float moveSpeed() const;
    engine::Vec3 centerPos() const;
    bool isHeroCamp() const;
    bool isMonsterCamp() const;

    std::string_view typeName() const override { return "BattleUnit"; }
    void readFields(engine::FieldReader& reader) override;

protected:
    void _addHpBar();

private:
    // Reverses an ability of the list (statistics and HUD icon) and takes it off the list.
    void dropAbility(std::size_t index);
};
