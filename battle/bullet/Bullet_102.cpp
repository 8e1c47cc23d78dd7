/*
 * Lets Bullet_3's sibling base, Bullet_1, finish the hit before the emitter given by other(0) is
 * spawned.
 */
#include "battle/bullet/Bullet_102.h"

void Bullet_102::onHit(BattleUnit& unit) {
    Bullet_1::onHit(unit);
    spawnFollowUp(other(0));
}
