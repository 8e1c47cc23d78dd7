/*
 * Lets the hero walk by setting velocity after the base attack step.
 */
#include "battle/action/AttackAction_2.h"

#include "battle/fighter/BattleUnit.h"

void AttackAction_2::onActionKeep() {
    AttackAction::onActionKeep();
    if (unit->isHeroCamp()) unit->nowVelocity = unit->targetDir * unit->moveSpeed();
}
