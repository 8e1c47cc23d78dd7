/*
 * Walks through the row's pulse times with nowIndex; once the list is used up the clock stops and
 * no further pulse starts.
 */
#include "battle/bullet/Bullet_5.h"

#include "data/tables/combat/TBullet.h"
#include "engine/core/Time.h"

void Bullet_5::onInit(const BaseDataPtr& payload) {
    setColliderOn(false);
    BulletUnit::onInit(payload);
    nowTime = 0.0f;
    nowIndex = 0;
}

void Bullet_5::fixedUpdate() {
    if (!data || !data->tableData) return;
    // Ends the previous step's pulse before a new one may start. With times {0.1, 0.1} the second
    // pulse therefore opens one step after the first.
    if (colliderOn()) setColliderOn(false);
    const auto& times = data->tableData->typeInfo;
    if (nowIndex < static_cast<int>(times.size())) {
        nowTime += time().fixedDeltaTime();
        if (nowTime >= times[static_cast<std::size_t>(nowIndex)]) {
            setColliderOn(true);
            ++nowIndex;
        }
    }
    BulletUnit::fixedUpdate();
}
