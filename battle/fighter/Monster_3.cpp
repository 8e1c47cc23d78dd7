/*
 * Fires the blast first, then dies, guarded against dying twice.
 */
#include "battle/fighter/Monster_3.h"

void Monster_3::onActionFinish() {
    if (!attacking() || isDie) return;
    fireEmitter(kBlastEmitter, centerPos());
    isDie = true;
    onDie();
}
