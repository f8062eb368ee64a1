/*
 * Turns a remaining time into the label's text and asks for the ticking sound at three seconds.
 */
#include "screens/hud/HalfTimeCount.h"

#include "engine/ui/Text.h"
#include "services/audio/MusicsManager.h"

#include <fmt/format.h>

std::string HalfTimeCount::Label(float time) {
    return fmt::format("Halftime in:\n{}", static_cast<int>(time) % 60);
}

void HalfTimeCount::SetTime(float time) {
    // 3.9 truncates to 3 and matches; 63.5 matches too, because whole minutes are dropped.
    if (static_cast<int>(time) % 60 == 3)
        MusicsManager::Get()->PlayTicking(true);
    if (Text* text = textTime.Get())
        text->text = Label(time);
}
