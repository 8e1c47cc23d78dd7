/*
 * Scatters a shot's bullets over a square around the target point, drawing a fresh offset on each
 * axis for each bullet.
 */
#include "battle/emitter/Emitter_2.h"

#include "battle/BattleMath.h"
#include "data/tables/combat/TEmitter.h"
#include "engine/core/Random.h"

void Emitter_2::onShot() {
    if (!data || !data->tableData) return;
    auto& random = engine::Random::shared();
    for (int i = 0; i < data->tableData->bulletNum; ++i) {
        const float rx = random.range(-data->radius, data->radius);
        const float ry = random.range(-data->radius, data->radius);
        const engine::Vec3 to{data->toPos.x + rx, data->toPos.y + ry, data->toPos.z};
        // Not thrown, a bullet starts and ends at the same point.
        const engine::Vec3 from = data->isThrow ? data->fromPos : to;
        createBullet(BulletData::create(data->tableData->bulletId, from, to, BattleMath::dirTo(from, to)));
    }
}
