#include "battle/emitter/Emitter_1.h"

#include "app/util/DataTool.h"
#include "data/tables/combat/TEmitter.h"
#include "engine/core/Random.h"

void Emitter_1::onShot() {
    if (!data || !data->tableData) return;
    float centre = 0.0f;
    if (data->dirType == 1) centre = static_cast<float>(engine::Random::shared().range(0, 360));
    else if (data->dirType == 0) centre = DataTool::dirToAngle(data->dir);
    const engine::Vec3 at = position();
    // Each shot's angles in place: a monster fires every second or so, and a list per shot would
    // be an allocation per shot.
    const int count = data->tableData->bulletNum;
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 v = DataTool::angleToDir(DataTool::evenNumAt(centre, data->angleInterval, count, i));
        createBullet(BulletData::create(data->tableData->bulletId, at + engine::Vec3(v * data->radius), data->toPos, v));
    }
}
