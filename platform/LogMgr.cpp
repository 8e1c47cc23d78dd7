#include "platform/LogMgr.h"

void LogMgr::Init() { lastTime = 0; }

void LogMgr::sendLog(std::shared_ptr<LogData> data) {
    if (data) sent_.push_back(std::move(data));
}
