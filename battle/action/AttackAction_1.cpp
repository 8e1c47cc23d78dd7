/*
 * Arms a sprint in onAttack, then replaces the velocity after the base step until the sprint time
 * is up.
 */
#include "battle/action/AttackAction_1.h"

#include "battle/fighter/BattleUnit.h"
#include "data/tables/combat/TAction.h"

void AttackAction_1::onAttack() {
    isSprint = true;
    nowSprintTime = 0.0f;
}

void AttackAction_1::onActionKeep() {
    AttackAction::onActionKeep();
    if (!isSprint) return;
    const auto& sprint = data->tableData->miniTypeInfo;
    const float speed = sprint.size() > 0 ? sprint[0] : 0.0f;
    const float seconds = sprint.size() > 1 ? sprint[1] : 0.0f;
    unit->nowVelocity = unit->nowDir * speed;
    nowSprintTime += deltaTime();
    // Tested after the velocity is set, so even zero seconds sprints for one frame.
    if (nowSprintTime >= seconds) isSprint = false;
}
