/*
 * Fills pooled bullet records and works out their damage base.
 */
#include "data/player/BulletData.h"

#include "app/event/PayloadPool.h"
#include "data/tables/TableData.h"

std::shared_ptr<BulletData> BulletData::create(int id, engine::Vec3 fromPos, engine::Vec3 toPos, engine::Vec2 dir) {
    auto data = PayloadPool<BulletData>::take();
    data->tableData = TableData::getTBulletData(id);
    data->id = id;
    data->fromPos = fromPos;
    data->toPos = toPos;
    data->dir = dir;
    return data;
}

void BulletData::setAttack(float value, float critChance) {
    attack = value;
    // The bound row is reused only while it still matches id, a public field; otherwise the table
    // is searched again. Without a row the damage is 0.
    const TBullet* row = tableData && tableData->id == id ? tableData : TableData::getTBulletData(id);
    finalAttack = row ? row->attackRatio * value : 0.0f;
    crit = critChance;
}
