/*
 * Runs the free-gem countdown from three saved values: the period's start, its length and the
 * seconds left. The update path recomputes the time left from the wall clock, saves it and shows
 * it; the following call acts on the saved value.
 */
#include "screens/freegems/DailyTime.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "screens/freegems/CountdownText.h"
#include "services/save/DataGame.h"
#include "services/save/PackedTime.h"

#include <fmt/format.h>

void DailyTime::ShowTask() {
    // A missing value reads as 0, so the very first run also restores the claims and starts a
    // period.
    if (PlayerPrefs::GetFloat(DAILY_TIME_LEFT, 0.0f) <= 0.0f) {
        DataGame::ResetFreeGem();
        SaveTask();
        return;
    }
    auto anchor = PackedTime::FromText(PlayerPrefs::GetString(DAILY_TIME));
    if (!anchor) {
        // A period whose start cannot be read: start a new one, but restore nothing for it.
        Debug::LogWarning("DailyTime: the saved period start cannot be read, a new period starts");
        SaveTask();
        return;
    }
    // The difference is negative after the start: at 06:00 it is -21600, so 86400 becomes 64800,
    // shown as "18:00:00".
    double left = PlayerPrefs::GetFloat(DAILY_LENGTH, timeValue) + anchor->SecondsSince(LocalDateTime::Now());
    PlayerPrefs::SetFloat(DAILY_TIME_LEFT, static_cast<float>(left));
    if (Text* t = timerText.Get())
        t->text = CountdownText(left);
}

void DailyTime::SaveTask() {
    LocalDateTime midnight = LocalDateTime::Today();
    PlayerPrefs::SetString(DAILY_TIME, PackedTime::ToText(midnight));
    PlayerPrefs::SetFloat(DAILY_LENGTH, timeValue);
    PlayerPrefs::SetFloat(DAILY_TIME_LEFT, timeValue);
    Debug::Log(fmt::format("SaveDaily_: {}", DateTimeText(midnight)));
}
