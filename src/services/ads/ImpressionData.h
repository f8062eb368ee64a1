#pragma once

#include <optional>
#include <string>

// What the ad-mediation service reports about one shown ad.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::string placement;
    std::string country;
    std::optional<double> revenue;
    std::string encryptedCPM;
    std::string allData; // the whole report as text

    std::string ToString() const;
};
