/*
 * Passes analytics calls to the platform service, or holds them as closures until the service is
 * reported ready. Each public call packs its arguments into a closure for Send, which runs it or
 * queues it depending on IsCompleted. InitComplete(true) fires the signal connected in the
 * constructor, and ReleaseQueue then posts the waiting closures to the main thread.
 */
#include "services/analytics/FirebaseLogServer.h"

#include "services/analytics/AnalyticsServices.h"
#include "services/util/MainThreadDispatcher.h"

FirebaseLogServer::FirebaseLogServer() {
    releasing = subject.Connect([this] { ReleaseQueue(); });
}

void FirebaseLogServer::Send(std::function<void()> call) {
    if (IsCompleted)
        call();
    else
        queueEvent.push_back(std::move(call));
}

void FirebaseLogServer::LogEvent(const std::string& key) {
    // Captures a copy, because a queued call outlives the caller's reference. The service is
    // looked up when the closure runs, so one set in the meantime is used.
    Send([key] { AnalyticsPlatform::Analytics().LogEvent(key, {}); });
}

void FirebaseLogServer::LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) {
    // Converted now, at call time, in order.
    AnalyticsParameters converted;
    for (const auto& p : parameters)
        if (auto c = p.GetFirebaseParameter())
            converted.push_back(std::move(*c));
    Send([name, converted] { AnalyticsPlatform::Analytics().LogEvent(name, converted); });
}

void FirebaseLogServer::LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) {
    // Widened so that the variant holds its 64-bit integer alternative.
    AnalyticsParameters one{{parameterName, static_cast<int64_t>(parameterValue)}};
    Send([name, one] { AnalyticsPlatform::Analytics().LogEvent(name, one); });
}

void FirebaseLogServer::LogEvent(const std::string& name, const std::string& parameterName,
                                 const std::string& parameterValue) {
    AnalyticsParameters one{{parameterName, parameterValue}};
    Send([name, one] { AnalyticsPlatform::Analytics().LogEvent(name, one); });
}

void FirebaseLogServer::LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                                 const std::string& param2, const std::string& value2) {
    AnalyticsParameters two{{param1, value1}, {param2, value2}};
    Send([name, two] { AnalyticsPlatform::Analytics().LogEvent(name, two); });
}

void FirebaseLogServer::SetUserProperty(const std::string& name, const std::string& val) {
    Send([name, val] { AnalyticsPlatform::Analytics().SetUserProperty(name, val); });
}

void FirebaseLogServer::InitComplete(bool isComplete) {
    IsCompleted = isComplete;
    // The queue is released once: a second true report returns here without emitting again.
    if (!isComplete || subjectCompleted)
        return;
    subject.Emit();
    subjectCompleted = true;
    releasing.Disconnect();
}

void FirebaseLogServer::ReleaseQueue() {
    while (!queueEvent.empty()) {
        // Moved out before the pop, which destroys the front element.
        MainThreadDispatcher::Post(std::move(queueEvent.front()));
        queueEvent.pop_front();
    }
}
