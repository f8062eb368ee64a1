/*
 * Formats each analytics call as one message and writes it to the diagnostic log through the
 * shared Log helper. Nothing is queued or sent to a service.
 */
#include "services/analytics/MockLogServer.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>

void MockLogServer::Log(const std::string& message) {
    // The colour tag sets these lines apart wherever the log view understands rich text; elsewhere
    // it shows as plain characters.
    Debug::Log("<color=#00FFA3>Mock log: " + message + "</color>");
}

void MockLogServer::LogEvent(const std::string& key) {
    Log(key);
}

void MockLogServer::LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) {
    // One message with a line per parameter: "win" with an int parameter level of 5 gives "win",
    // then "level Long 5".
    std::string message = name + "\n";
    for (const auto& p : parameters)
        message += p.ToString() + "\n";
    Log(message);
}

void MockLogServer::LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) {
    Log(fmt::format("{} param: {} {}", name, parameterName, parameterValue));
}

void MockLogServer::LogEvent(const std::string& name, const std::string& parameterName,
                             const std::string& parameterValue) {
    Log(name + " param: " + parameterName + " " + parameterValue);
}

void MockLogServer::LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                             const std::string& param2, const std::string& value2) {
    Log(name + " param: (" + param1 + "-" + value1 + ") , (" + param2 + "-" + value2 + ")");
}

void MockLogServer::LogScene(const std::string& sceneName) {
    Log("Scene " + sceneName);
}

void MockLogServer::SetUserProperty(const std::string& name, const std::string& val) {
    Log("SetProperty " + name + val);
}
