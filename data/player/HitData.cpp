#include "data/player/HitData.h"

#include "engine/core/Engine.h"

std::shared_ptr<HitData> HitData::create(engine::Ref<BattleUnit> unit) {
    auto data = std::make_shared<HitData>();
    data->unit = std::move(unit);
    if (engine::Engine* running = engine::Engine::current()) data->lastTime = running->time().monotonicMs();
    data->hitTimes = 1;
    return data;
}
