#pragma once

#include "engine/core/Signal.h"
#include "services/analytics/IUserLog.h"

#include <deque>
#include <functional>

// The queued analytics sink: calls made before the analytics service is ready wait in order and are
// released to the main thread, in that order, once the start-up bootstrap reports it ready.
class FirebaseLogServer : public IUserLog {
public:
    FirebaseLogServer();

    void LogEvent(const std::string& key) override;
    void LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) override;
    void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                  const std::string& param2, const std::string& value2) override;
    void LogScene(const std::string&) override {}
    void SetUserProperty(const std::string& name, const std::string& val) override;
    void InitComplete(bool isComplete) override;

    bool IsCompleted = false;
    size_t Queued() const { return queueEvent.size(); }

private:
    void Send(std::function<void()> call);
    void ReleaseQueue();

    Signal<> subject;
    bool subjectCompleted = false;
    Connection releasing;
    std::deque<std::function<void()>> queueEvent;
};
