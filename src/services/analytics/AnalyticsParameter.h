#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A parameter as the analytics service takes it: a name and a 64-bit integer, a text or a double.
struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, std::string, double> value;
    bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;
