#pragma once

#include <memory>
#include <string>

// A telemetry record: its event name (a TLog value) and the fields of its kind. The sender adds
// the common fields when it sends it.
class LogData {
public:
    virtual ~LogData() = default;
    std::string __event;
};

class LogErrorData : public LogData {
public:
    std::string errorInfo;
    static std::shared_ptr<LogErrorData> create(std::string logTag, std::string errorInfo);
};

class LogEnterGameData : public LogData {
public:
    std::string enterState;
    static std::shared_ptr<LogEnterGameData> create(std::string logTag, std::string state);
};
