#include "battle/bullet/Bullet_108.h"

void Bullet_108::onLifeEnd() {
    spawnFollowUp(other(2));
    Bullet_103::onLifeEnd();
}
