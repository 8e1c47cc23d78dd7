/*
 * Runs one attack as a timed sequence: begin aims and may show a warning, the wind-up ends in the
 * shot, and the recovery ends the action. attackTime counts all phases from the beginning of the
 * attack and is advanced only by update(), which must go on after the action has ended for the
 * cooldown to elapse. The flags isAttacking and isCanAttack on the unit carry the state between
 * these steps.
 */
#include "battle/action/AttackAction.h"

#include "battle/BattleMath.h"
#include "battle/action/AttackAction_1.h"
#include "battle/action/AttackAction_2.h"
#include "battle/fighter/BattleUnit.h"
#include "battle/scene/GameScene.h"
#include "data/player/EmitterData.h"
#include "data/player/WarnData.h"
#include "data/tables/combat/TAction.h"
#include "engine/core/Random.h"

namespace {

constexpr int kWarnTrigger = 1;

// A missing scene counts as held, just like a finished battle.
bool battleHeld() {
    GameScene* scene = GameScene::current();
    return !scene || scene->isEnd;
}

}  // namespace

std::unique_ptr<BaseAction> AttackAction::create(int miniType) {
    switch (miniType) {
        case 0: return std::make_unique<AttackAction>();
        case 1: return std::make_unique<AttackAction_1>();
        case 2: return std::make_unique<AttackAction_2>();
        default: return nullptr;
    }
}

// Reads as 0 past the end of the row's values, so a short table row is accepted.
float AttackAction::info(std::size_t index) const {
    const auto& values = data->tableData->typeInfo;
    return index < values.size() ? values[index] : 0.0f;
}

// A hero needs only a target and an elapsed cooldown; a monster must also be within its attack
// scope, limit included.
bool AttackAction::checkActionBegin() {
    if (battleHeld() || !unit->target || !unit->isCanAttack) return false;
    if (unit->isHeroCamp()) return true;
    if (unit->isMonsterCamp()) return unit->targetDistance <= unit->attr(EAttrType::attackScope);
    return false;
}

void AttackAction::onActionBegin() {
    attackTime = 0.0f;
    attackStage = EAttackStage::before;
    // The direction is taken now and not renewed in shoot(), so the warning and the later shot
    // both read nowDir. If the target no longer resolves, the previous direction stays.
    if (BattleUnit* t = unit->target.get()) unit->nowDir = BattleMath::dirTo(unit->centerPos(), t->centerPos());
    unit->isAttacking = true;
    unit->isCanAttack = false;
    const auto& trigger = data->tableData->beginTrigger;
    // The size is tested first because the second value is read as the warning's id.
    if (trigger.size() >= 2 && trigger[0] == kWarnTrigger)
        if (GameScene* scene = GameScene::current())
            scene->addWarn(WarnData::create(trigger[1], unit->centerPos(), unit->nowDir, engine::Ref<BattleUnit>(unit)));
}

bool AttackAction::checkActionKeep() {
    if (battleHeld() || !unit->target) return false;
    return unit->isAttacking;
}

void AttackAction::onActionKeep() {
    // One step at most is taken per call, so even after a long frame the shot and the finish fall
    // in separate calls.
    if (attackStage == EAttackStage::before && attackTime >= windUp()) {
        attackStage = EAttackStage::after;
        shoot();
        onAttack();
    } else if (attackStage == EAttackStage::after && attackTime >= windUp() + recovery()) {
        onActionFinish();
    }
}

void AttackAction::shoot() {
    GameScene* scene = GameScene::current();
    if (!scene) return;
    // One emitter is made per listed id, with position, attack and crit read at the moment of the
    // shot and not when the attack began.
    for (int id : data->tableData->emitterArr) {
        auto emitter = EmitterData::create(id, unit->centerPos(), unit->targetPos, unit->nowDir);
        emitter->setAttack(unit->attr(EAttrType::attack), unit->attr(EAttrType::crit));
        emitter->setCamp(unit->data->camp);
        emitter->setOwner(unit);
        scene->addEmitter(emitter);
    }
}

void AttackAction::update() {
    // A speed-up of 0.5 makes the clock run 1.5 times as fast, shortening wind-up, recovery and
    // cooldown alike.
    attackTime += deltaTime() * (1.0f + unit->attr(EAttrType::attackSpeedUp));
    // With a wind-up of 0.2, a recovery of 0.3 and a cooldown of 0.5, the shot falls at 0.2, the
    // action ends at 0.5 and the next attack is allowed at 1.0.
    if (attackTime >= windUp() + recovery() + cooldown()) unit->isCanAttack = true;
}

void AttackAction::onAttack() { unit->onAttack(); }

// Shared by finish and break. It leaves isCanAttack alone, so an interrupted attack still has to
// wait out its cooldown.
void AttackAction::actionEnd() {
    unit->isAttacking = false;
    attackStage = EAttackStage::none;
    if (unit->isMonsterCamp() && engine::Random::shared().value() < unit->runRatio) unit->setTargetOffsetPos();
}

void AttackAction::onActionFinish() {
    actionEnd();
    BaseAction::onActionFinish();
}

// A break during the wind-up drops the shot, since the stage is reset before shoot() is reached.
void AttackAction::onActionBreak() { actionEnd(); }
