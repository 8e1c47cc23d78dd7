/*
 * Fills a pooled effect record and looks up its row; ownUnit is left for the caller to set.
 */
#include "data/player/EffectData.h"

#include "app/event/PayloadPool.h"
#include "data/tables/TableData.h"

std::shared_ptr<EffectData> EffectData::create(int id, float scale, engine::Vec3 pos) {
    auto data = PayloadPool<EffectData>::take();
    data->id = id;
    data->scale = scale;
    data->pos = pos;
    data->tableData = TableData::getTEffectData(id);
    return data;
}
