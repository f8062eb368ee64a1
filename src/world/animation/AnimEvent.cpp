/*
 * Translates between the event names authored in clips and the integer codes that clip events
 * carry. ClipEvent looks a name up in the table and stores the enum value as an int; AnimEventOf
 * turns such an int back into the enum after a range check.
 */
#include "world/animation/AnimEvent.h"

#include "engine/core/Debug.h"

#include <array>
#include <string>
#include <utility>

namespace {

// The clips' own spellings, "LightningSrike" among them: the authored clips carry it.
constexpr std::array<std::pair<std::string_view, AnimEvent>, static_cast<size_t>(AnimEvent::Count)> NAMES{{
    {"Flying", AnimEvent::Flying},
    {"PlayLandingSound", AnimEvent::PlayLandingSound},
    {"Landing", AnimEvent::Landing},
    {"Arrived", AnimEvent::Arrived},
    {"Shake", AnimEvent::Shake},
    {"SwordSwing", AnimEvent::SwordSwing},
    {"SwordHit", AnimEvent::SwordHit},
    {"Kick", AnimEvent::Kick},
    {"LightningSrike", AnimEvent::LightningStrike},
    {"PowerUp", AnimEvent::PowerUp},
    {"PlaySoundHit", AnimEvent::PlaySoundHit},
    {"StopWalking", AnimEvent::StopWalking},
    {"StopMoveToPlayer", AnimEvent::StopMoveToPlayer},
    {"EndGame", AnimEvent::EndGame},
}};

} // namespace

std::optional<AnimEvent> AnimEventNamed(std::string_view authoredName) {
    // The match is exact and case-sensitive, so "LightningSrike" is found and the corrected
    // spelling is not.
    for (const auto& [name, event] : NAMES)
        if (name == authoredName)
            return event;
    return std::nullopt;
}

std::optional<AnimEvent> AnimEventOf(int code) {
    // Count is refused too: it equals 14, so codes 0 to 13 pass.
    if (code < 0 || code >= static_cast<int>(AnimEvent::Count))
        return std::nullopt;
    return static_cast<AnimEvent>(code);
}

AnimationEvent ClipEvent(float time, std::string_view authoredName) {
    AnimationEvent e;
    e.time = time;
    e.name = std::string(authoredName);
    // On a miss the code keeps AnimationEvent's own default.
    if (auto event = AnimEventNamed(authoredName))
        e.code = static_cast<int>(*event);
    else
        Debug::LogError("Animation event '" + e.name + "' is not one the game knows; it will go unhandled.");
    return e;
}
