#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/event/BaseData.h"
#include "app/event/EEvent.h"
#include "engine/core/Random.h"

class LogData;

// What the player-data rules share: texts, events, telemetry and counting without overflow.
// Events go to Game's event bus when it exists; telemetry records go to the installed sink (the
// start-up points it at the telemetry sender once that exists). Either is skipped otherwise: the
// rules also run during the player data's start-up, before the telemetry manager is made, and
// in tests that leave the managers out.
struct RuleHelpers {
    RuleHelpers() = delete;

    // The text of the text table, or "" when there is no such row.
    static std::string text(int id);
    static void sendEvent(EEvent evt, const BaseDataPtr& data = nullptr);
    // The one send point of the game's telemetry records below the platform layer.
    static void sendLog(std::shared_ptr<LogData> data);
    using LogSink = std::function<void(std::shared_ptr<LogData>)>;
    // Where sendLog hands its records; none (records dropped) until the start-up installs one.
    static void installLogSink(LogSink sink);

    // a + b, held at the int range instead of wrapping: currencies, counters and experience
    // never turn negative by overflow.
    static int add(int a, int b);
    // A float rounded down or up to a whole number, held at the int range (NaN gives 0).
    static int floorToInt(float value);
    static int ceilToInt(float value);

    // One entry drawn uniformly with the shared generator; the list must not be empty.
    template <class T>
    static const T& pickUniform(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(list.size())))];
    }
};
