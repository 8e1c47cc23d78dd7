/*
 * Fills a pooled record, overwriting all three values, since a reused one may hold old ones.
 */
#include "data/player/DamageData.h"

#include "app/event/PayloadPool.h"

std::shared_ptr<DamageData> DamageData::create(int num, bool isCirt, std::string camp) {
    auto data = PayloadPool<DamageData>::take();
    data->num = num;
    data->isCirt = isCirt;
    data->camp = std::move(camp);
    return data;
}
