/*
 * Declares a sink that can stand in for the real one wherever an IUserLog is expected, overriding
 * every call of that interface.
 */
#pragma once

#include "services/analytics/IUserLog.h"

// The debug sink: every call as a line of the diagnostic log.
class MockLogServer : public IUserLog {
public:
    void LogEvent(const std::string& key) override;
    void LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) override;
    void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                  const std::string& param2, const std::string& value2) override;
    void LogScene(const std::string& sceneName) override;
    void SetUserProperty(const std::string& name, const std::string& val) override;
    // Does nothing, since the calls are logged at once and none wait for a service to be ready.
    void InitComplete(bool) override {}

private:
    // Static because it needs no state from the sink.
    static void Log(const std::string& message);
};
