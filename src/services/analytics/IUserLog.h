/*
 * Defines the calls an analytics sink must answer, so the game can log without knowing which sink
 * is behind them. The argument types select the LogEvent overload.
 */
#pragma once

#include "services/analytics/LogParameter.h"

#include <string>
#include <vector>

// An analytics sink.
class IUserLog {
public:
    // Virtual, so deleting a sink through this base runs the derived destructor.
    virtual ~IUserLog() = default;
    virtual void LogEvent(const std::string& key) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
    virtual void LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                          const std::string& param2, const std::string& value2) = 0;
    virtual void LogScene(const std::string& sceneName) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& val) = 0;
    // Lets a sink that queues its calls learn when it may release them.
    virtual void InitComplete(bool isComplete) = 0;
};
