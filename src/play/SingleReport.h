#pragma once

#include "engine/core/Signal.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class GameManager;

// What a player would want to know of a Single match: the fortress built, the robot met and how the
// fight ended.
struct SingleReport {
    int pointsToFortress = 0;
    int fortressLevel = 0;
    int robotLevel = 0;
    int robotHealthAtFight = -1; // -1: the final fight never began
    int robotHealthAtEnd = -1;
    std::string outcome; // "won", "lost", or empty when the fight did not end
    int gemsPaid = 0;
};

// Listens to a Single match from its start and fills the report.
class SingleReportWatch {
public:
    SingleReportWatch();
    // The robot's level before the match can raise it.
    void Begin();
    void Finish(GameManager& gm);
    const SingleReport& Report() const { return report; }

private:
    SingleReport report;
    std::vector<Connection> connections;
};

nlohmann::ordered_json SingleReportJson(const SingleReport& report);
// The fortress and the robot for a progress line: " | fortress L2 92 pts | robot 1400/2000".
std::string SingleProgress(GameManager& gm);
