/*
 * Spawns the follow-up first and only then lets Bullet_1 end the bullet.
 */
#include "battle/bullet/Bullet_107.h"

void Bullet_107::onLifeEnd() {
    spawnFollowUp(other(0));
    Bullet_1::onLifeEnd();
}
