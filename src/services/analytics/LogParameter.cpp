/*
 * Builds a typed event parameter and turns it into the service's form or into readable text. Each
 * constructor fills one value field and sets Type to match; both conversions switch on Type, so
 * the other two fields keep their defaults and are not read.
 */
#include "services/analytics/LogParameter.h"

#include "services/util/QuillonUtils.h"

#include <fmt/format.h>

LogParameter::LogParameter(std::string name, std::string value)
    : ParameterName(std::move(name)), StringValue(std::move(value)), Type(LogType::String) {}
LogParameter::LogParameter(std::string name, int64_t value)
    : ParameterName(std::move(name)), LongValue(value), Type(LogType::Long) {}
LogParameter::LogParameter(std::string name, double value)
    : ParameterName(std::move(name)), DoubleValue(value), Type(LogType::Double) {}

std::optional<AnalyticsParameter> LogParameter::GetFirebaseParameter() const {
    switch (Type) {
    case LogType::Long:
        return AnalyticsParameter{ParameterName, LongValue};
    case LogType::String:
        return AnalyticsParameter{ParameterName, StringValue};
    case LogType::Double:
        return AnalyticsParameter{ParameterName, DoubleValue};
    }
    return std::nullopt;
}

std::string LogParameter::ToString() const {
    switch (Type) {
    case LogType::Long:
        return fmt::format("{} Long {}", ParameterName, LongValue);
    case LogType::String:
        return fmt::format("{} String {}", ParameterName, StringValue);
    case LogType::Double:
        // Narrowed to float for the text, which leaves about seven significant digits;
        // GetFirebaseParameter passes on the full double.
        return fmt::format("{} Double {}", ParameterName, QuillonUtils::GeneralText(static_cast<float>(DoubleValue)));
    }
    return ParameterName;
}
