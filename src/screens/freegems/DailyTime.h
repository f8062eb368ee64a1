#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

class Text;

// The countdown to the next local midnight on the home screen. When it runs out the day's free-gem
// claims are restored. The period is anchored to a saved wall-clock time, so it runs on while the
// game is closed.
class DailyTime : public Component {
public:
    static constexpr int SECONDS_PER_DAY = 86400;
    static constexpr std::string_view DAILY_TIME = "DailyTime_";
    static constexpr std::string_view DAILY_LENGTH = "DailyLength_";
    static constexpr std::string_view DAILY_TIME_LEFT = "DailyTimeLeft_";

    float timeValue = SECONDS_PER_DAY;
    Ref<Text> timerText;

    void Update() override { ShowTask(); }
    // Restores the claims when the period is over, otherwise saves and shows the time left.
    void ShowTask();
    // Starts a period at today's local midnight.
    void SaveTask();
};
