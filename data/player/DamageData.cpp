#include "data/player/DamageData.h"

std::shared_ptr<DamageData> DamageData::create(int num, bool isCirt, std::string camp) {
    auto data = std::make_shared<DamageData>();
    data->num = num;
    data->isCirt = isCirt;
    data->camp = std::move(camp);
    return data;
}
