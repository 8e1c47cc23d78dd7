/*
 * Bullet_6 calls this in the landing step, right after opening the collider.
 */
#include "battle/bullet/Bullet_601.h"

void Bullet_601::onGround() { spawnFollowUp(other(0)); }
