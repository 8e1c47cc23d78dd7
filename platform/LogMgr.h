#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "data/player/LogData.h"

// Sends one telemetry record per notable event (Game::logMgr): sendLog fills the record's
// common fields and POSTs its JSON text to the statistics endpoint (setting statsUrl) through
// Game::netMgr, one request per record, with no queue and no retry. Main thread only.
class LogMgr {
public:
    std::string apiUrl;
    float lastTime = 0.0f;  // scaled game time of the previous record, in milliseconds

    // How many of the latest records sent() keeps.
    static constexpr std::size_t kKeptRecords = 64;

    void Init();
    void sendLog(std::shared_ptr<LogData> data);
    // Fills every common field except the event name, from the save record and the platform.
    void addBaseData(LogData& data);

    // The latest records handed to sendLog, oldest first (for the game's own checks and tests).
    const std::deque<std::shared_ptr<LogData>>& sent() const { return sent_; }

    // What the common fields say about the platform: the platform tag, the publishing
    // channel's member name, and the publisher account's ids (empty without a publisher login).
    static std::string platTag();
    static std::string channelName();
    static std::string accountOpenId();
    static std::string accountShortId();

private:
    std::deque<std::shared_ptr<LogData>> sent_;
    bool noEndpointLogged_ = false;
};
