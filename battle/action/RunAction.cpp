/*
 * Decides when a fighter moves and sets its velocity: the hero takes targetDir directly, while
 * others turn nowAngle at a fixed rate and derive nowDir from it.
 */
#include "battle/action/RunAction.h"

#include "app/util/DataTool.h"
#include "battle/BattleMath.h"
#include "battle/fighter/BattleUnit.h"
#include "battle/scene/GameScene.h"

namespace {

constexpr float kStillSquared = 1e-10f;

bool battleHeld() {
    GameScene* scene = GameScene::current();
    // No scene counts as held, so monsters don't run without one.
    return !scene || scene->isEnd;
}

bool pushed(engine::Vec2 dir) { return dir.x * dir.x + dir.y * dir.y >= kStillSquared; }

}  // namespace

bool RunAction::checkActionBegin() {
    if (unit->isHeroCamp()) return pushed(unit->targetDir);
    if (unit->isMonsterCamp()) return !battleHeld() && unit->targetDistance > unit->attr(EAttrType::attackScope);
    return false;
}

bool RunAction::checkActionKeep() {
    if (unit->isHeroCamp()) return pushed(unit->targetDir);
    // Equality keeps a run going but can't start one: with range 2, a runner at exactly 2 goes on
    // while a standing monster stays.
    if (unit->isMonsterCamp()) return !battleHeld() && unit->targetDistance >= unit->attr(EAttrType::attackScope);
    return true;
}

void RunAction::onActionKeep() {
    if (unit->isHeroCamp()) {
        unit->nowVelocity = unit->targetDir * unit->moveSpeed();
        unit->nowDir = unit->targetDir;
        return;
    }
    const float a = BattleMath::signedAngle(unit->nowDir, unit->targetDir);
    // Only the sign of the angle matters: angleLimit 90 over 0.02 s moves nowAngle by 1.8, upward
    // when already aligned.
    unit->nowAngle += (a >= 0.0f ? 1.0f : -1.0f) * unit->angleLimit * deltaTime();
    unit->nowDir = DataTool::angleToDir(unit->nowAngle);
    unit->nowVelocity = unit->nowDir * unit->moveSpeed();
}
