/*
 * Bullet_7 asks for this only in onInit, so later changes to the two points do not resize the
 * link.
 */
#include "battle/bullet/Bullet_701.h"

float Bullet_701::getLength() const { return (data->toPos - data->fromPos).length(); }
