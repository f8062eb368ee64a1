#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the autopilot plays: `expert` knows the whole town, steers true and reacts at once; `newPlayer`
// plays as someone on their first matches would: it sees only what is on screen, reacts late, drags
// the stick a little off, notices rivals only when they come close and does not always think of the
// fortress.
struct AutopilotProfile {
    std::string name = "expert";
    float reactionSeconds = 0.0f;    // between seeing and the finger's move
    float steerNoiseDegrees = 0.0f;  // how far off a drag may point, drifting slowly
    float sightPerCameraUnit = 0.0f; // what is on screen, as a share of the camera's distance (0: everything)
    float dangerNoticeChance = 1.0f; // chance that a larger hole in sight is noticed at all, per look
    float feedChance = 1.0f;         // chance, per look at the carried points, of thinking of the fortress
    float neverFeedsChance = 0.0f;   // chance that a match goes by without the fortress ever coming to mind
    float wanderSeconds = 0.0f;      // with nothing swallowable in sight: keep one way this long

    bool Human() const { return reactionSeconds > 0.0f || steerNoiseDegrees > 0.0f || sightPerCameraUnit > 0.0f; }

    static AutopilotProfile Expert();
    static AutopilotProfile NewPlayer();
    // "expert" or "newPlayer"; nothing for any other name.
    static std::optional<AutopilotProfile> Named(std::string_view name);
    static std::vector<std::string> Names();
};
