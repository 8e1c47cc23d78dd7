/*
 * Builds telemetry records with their event name and one detail text, moving both strings in, so a
 * caller that passes temporaries pays for no copy.
 */
#include "platform/LogData.h"

std::shared_ptr<LogErrorData> LogErrorData::create(std::string logTag, std::string errorInfo) {
    auto data = std::make_shared<LogErrorData>();
    data->__event = std::move(logTag);
    data->errorInfo = std::move(errorInfo);
    return data;
}

std::shared_ptr<LogEnterGameData> LogEnterGameData::create(std::string logTag, std::string state) {
    auto data = std::make_shared<LogEnterGameData>();
    data->__event = std::move(logTag);
    data->enterState = std::move(state);
    return data;
}
