#pragma once

#include "services/analytics/AnalyticsParameter.h"

#include <cstdint>
#include <optional>
#include <string>

// One typed parameter of an analytics event, as the game writes it.
class LogParameter {
public:
    enum class LogType { Long = 0, String = 1, Double = 2 };

    LogParameter(std::string name, std::string value);
    LogParameter(std::string name, const char* value) : LogParameter(std::move(name), std::string(value)) {}
    LogParameter(std::string name, int64_t value);
    LogParameter(std::string name, int value) : LogParameter(std::move(name), static_cast<int64_t>(value)) {}
    LogParameter(std::string name, double value);

    const std::string ParameterName;
    const std::string StringValue;
    const int64_t LongValue = 0;
    const double DoubleValue = 0.0;
    const LogType Type;

    // The analytics service's parameter of the same name and value type.
    std::optional<AnalyticsParameter> GetFirebaseParameter() const;
    // "name Type value".
    std::string ToString() const;
};
