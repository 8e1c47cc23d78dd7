/*
 * Counts a wait in update, which runs even while another action is current, then opens both checks
 * and counts the escape time in onActionKeep.
 */
#include "battle/action/EscapeAction.h"

#include "battle/fighter/BattleUnit.h"
#include "data/tables/combat/TAction.h"

namespace {

float info(const BaseAction& action, std::size_t index) {
    const auto& values = action.data->tableData->typeInfo;
    return index < values.size() ? values[index] : 0.0f;
}

}  // namespace

void EscapeAction::update() {
    if (isCanEscape) return;
    waitTime += deltaTime();
    if (waitTime >= info(*this, 0)) isCanEscape = true;
}

bool EscapeAction::checkActionBegin() { return isCanEscape; }

bool EscapeAction::checkActionKeep() { return isCanEscape; }

void EscapeAction::onActionBegin() { unit->isIgnoreRepel = true; }

void EscapeAction::onActionKeep() {
    escapeTime += deltaTime();
    if (escapeTime >= info(*this, 1)) onActionFinish();
}

// Repel is restored before the fighter is told, so its finish handling already sees the flag
// cleared.
void EscapeAction::onActionFinish() {
    unit->isIgnoreRepel = false;
    BaseAction::onActionFinish();
}
