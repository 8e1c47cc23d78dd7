/*
 * Turns the end of an attack into a single death.
 */
#include "battle/fighter/Monster_2.h"

void Monster_2::onActionFinish() {
    if (!attacking() || isDie) return;
    isDie = true;
    onDie();
}
