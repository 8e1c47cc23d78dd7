/*
 * Starts a target's hit record at the moment of contact, so the touch that creates it already
 * counts as hit one.
 */
#include "data/player/HitData.h"

#include "app/event/PayloadPool.h"
#include "engine/core/Engine.h"

std::shared_ptr<HitData> HitData::create(engine::Ref<BattleUnit> unit) {
    auto data = PayloadPool<HitData>::take();
    data->unit = std::move(unit);
    if (engine::Engine* running = engine::Engine::current()) data->lastTime = running->time().monotonicMs();
    data->hitTimes = 1;
    return data;
}
