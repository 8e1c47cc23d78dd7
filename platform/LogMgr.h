#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/LogData.h"

// Sends one telemetry record per notable event to the statistics endpoint.
class LogMgr {
public:
    std::string apiUrl;
    long long lastTime = 0;

    void Init();
    void sendLog(std::shared_ptr<LogData> data);

    // Records handed to sendLog, in order (kept for the game's own checks and tests).
    const std::vector<std::shared_ptr<LogData>>& sent() const { return sent_; }

private:
    std::vector<std::shared_ptr<LogData>> sent_;
};
