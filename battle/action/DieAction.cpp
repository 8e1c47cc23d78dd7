/*
 * Both checks read isDie, so death alone starts and holds it.
 */
#include "battle/action/DieAction.h"

#include "battle/fighter/BattleUnit.h"

bool DieAction::checkActionBegin() { return unit->isDie; }

bool DieAction::checkActionKeep() { return unit->isDie; }
