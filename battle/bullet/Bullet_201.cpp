/*
 * Bullet_2 calls this after placing the shot on its target point, so the follow-up belongs to that
 * point.
 */
#include "battle/bullet/Bullet_201.h"

void Bullet_201::onGround() { spawnFollowUp(other(0)); }
