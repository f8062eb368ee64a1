/*
 * Declares a composite sink: callers hold one IUserLog while several receive the calls. The list
 * is set once by the constructor and is not changed afterwards.
 */
#pragma once

#include "services/analytics/IUserLog.h"

#include <memory>
#include <vector>

// Hands every call, with the same arguments, to each sink in list order.
class MultiLogServer : public IUserLog {
public:
    // The list is taken by value and moved in, so later changes to the caller's own vector don't
    // reach this object; the sinks themselves are shared with whoever else holds them.
    explicit MultiLogServer(std::vector<std::shared_ptr<IUserLog>> serverList) : _serverList(std::move(serverList)) {}

    void LogEvent(const std::string& key) override;
    void LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) override;
    void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                  const std::string& param2, const std::string& value2) override;
    void LogScene(const std::string& sceneName) override;
    void SetUserProperty(const std::string& name, const std::string& val) override;
    void InitComplete(bool isComplete) override;

    const std::vector<std::shared_ptr<IUserLog>>& Servers() const { return _serverList; }

private:
    std::vector<std::shared_ptr<IUserLog>> _serverList;
};
