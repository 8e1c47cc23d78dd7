/*
 * Serves table texts, passes events and telemetry on when a receiver exists, and does integer
 * arithmetic that clamps at the int range. A sink has to be installed before sendLog, or the
 * record is dropped.
 */
#include "data/player/RuleHelpers.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "data/player/LogData.h"
#include "data/tables/TableData.h"

namespace {

RuleHelpers::LogSink& logSink() {
    // Built on first use, so it is ready however early a caller installs or queries the sink.
    static RuleHelpers::LogSink sink;
    return sink;
}

}  // namespace

std::string RuleHelpers::text(int id) {
    const TText* row = TableData::getTTextData(id);
    return row ? row->text : std::string();
}

void RuleHelpers::sendEvent(EEvent evt, const BaseDataPtr& data) {
    if (Game::evnetMgr) Game::evnetMgr->sendEvent(evt, data);
}

void RuleHelpers::sendLog(std::shared_ptr<LogData> data) {
    if (logSink()) logSink()(std::move(data));
}

void RuleHelpers::installLogSink(LogSink sink) { logSink() = std::move(sink); }

int RuleHelpers::add(int a, int b) {
    // Summed in 64 bits so the overflow can be seen: 2147483647 + 1 gives 2147483648, which is
    // clamped back to 2147483647.
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

namespace {
int toInt(double whole) {
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(whole)) return 0;
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
}  // namespace

int RuleHelpers::floorToInt(float value) { return toInt(std::floor(value)); }
int RuleHelpers::ceilToInt(float value) { return toInt(std::ceil(value)); }
