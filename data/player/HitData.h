#pragma once

#include <cstdint>
#include <memory>

#include "app/event/BaseData.h"
#include "engine/core/Ref.h"

class BattleUnit;

// A bullet's bookkeeping of one target it touches. Repeat hits are timed on the engine's
// monotonic millisecond clock, so a change of the device's clock neither stops nor hastens them.
class HitData : public BaseData {
public:
    engine::Ref<BattleUnit> unit;
    std::int64_t lastTime = 0;  // monotonic milliseconds of the last hit
    int hitTimes = 1;           // hits dealt to the unit

    // Stamps the hit with the running engine's monotonic clock (0 without an engine). From a
    // pool of records given back (see PayloadPool).
    static std::shared_ptr<HitData> create(engine::Ref<BattleUnit> unit);
};
