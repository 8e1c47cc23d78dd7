/*
 * Completes the homing shot's own hit handling before launching the emitter from other(0).
 */
#include "battle/bullet/Bullet_301.h"

void Bullet_301::onHit(BattleUnit& unit) {
    Bullet_3::onHit(unit);
    spawnFollowUp(other(0));
}
