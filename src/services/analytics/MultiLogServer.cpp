/*
 * Fans each logging call out to the sinks given at construction, one after another on the caller's
 * thread. Each overload forwards to the sink overload with the same signature, so an integer
 * parameter reaches a sink as an integer and not as text. Entries are dereferenced without a
 * check, so the list must hold no null pointer; an empty list makes the calls do nothing.
 */
#include "services/analytics/MultiLogServer.h"

void MultiLogServer::LogEvent(const std::string& key) {
    for (auto& s : _serverList)
        s->LogEvent(key);
}
void MultiLogServer::LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) {
    for (auto& s : _serverList)
        s->LogEvent(name, parameters);
}
void MultiLogServer::LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) {
    for (auto& s : _serverList)
        s->LogEvent(name, parameterName, parameterValue);
}
void MultiLogServer::LogEvent(const std::string& name, const std::string& parameterName,
                              const std::string& parameterValue) {
    for (auto& s : _serverList)
        s->LogEvent(name, parameterName, parameterValue);
}
void MultiLogServer::LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                              const std::string& param2, const std::string& value2) {
    for (auto& s : _serverList)
        s->LogEvent(name, param1, value1, param2, value2);
}
void MultiLogServer::LogScene(const std::string& sceneName) {
    for (auto& s : _serverList)
        s->LogScene(sceneName);
}
void MultiLogServer::SetUserProperty(const std::string& name, const std::string& val) {
    for (auto& s : _serverList)
        s->SetUserProperty(name, val);
}
// Passed on for false as well as true, so sinks also learn of a failed start-up.
void MultiLogServer::InitComplete(bool isComplete) {
    for (auto& s : _serverList)
        s->InitComplete(isComplete);
}
