#pragma once

#include <string>

// An ad service's failure: a code and a description.
struct AdError {
    int code = 0;
    std::string description;
};

// The reward a placement grants, as the ad service reports it.
struct AdPlacement {
    std::string placementName;
    std::string rewardName = "Reward";
    int rewardAmount = 1;
};
