/*
 * Stops the fighter on begin; monsters then re-aim each frame, updating nowAngle too because
 * RunAction turns from it.
 */
#include "battle/action/IdleAction.h"

#include "app/util/DataTool.h"
#include "battle/fighter/BattleUnit.h"

void IdleAction::onActionBegin() { unit->nowVelocity = {}; }

void IdleAction::onActionKeep() {
    if (!unit->isMonsterCamp()) return;
    unit->nowDir = unit->targetDir;
    unit->nowAngle = DataTool::dirToAngle(unit->nowDir);
}
