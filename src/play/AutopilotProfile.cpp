#include "play/AutopilotProfile.h"

AutopilotProfile AutopilotProfile::Expert() {
    return AutopilotProfile{};
}

AutopilotProfile AutopilotProfile::NewPlayer() {
    AutopilotProfile p;
    p.name = "newPlayer";
    p.reactionSeconds = 0.5f;
    p.steerNoiseDegrees = 30.0f;
    // About the half-width of a portrait screen around the hole.
    p.sightPerCameraUnit = 0.35f;
    p.dangerNoticeChance = 0.6f;
    p.feedChance = 0.5f;
    // Some never find out what the fortress is for in their first matches.
    p.neverFeedsChance = 0.25f;
    p.wanderSeconds = 3.0f;
    return p;
}

std::optional<AutopilotProfile> AutopilotProfile::Named(std::string_view name) {
    for (const AutopilotProfile& p : {Expert(), NewPlayer()})
        if (p.name == name)
            return p;
    return std::nullopt;
}

std::vector<std::string> AutopilotProfile::Names() {
    return {Expert().name, NewPlayer().name};
}
