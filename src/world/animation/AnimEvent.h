#pragma once

#include "engine/anim/AnimationClip.h"

#include <optional>
#include <string_view>

// The events the game's animation clips raise. Clips are authored with names; the names are turned
// into these once, where the clips are built, so game code switches on a type and never compares text.
enum class AnimEvent : int {
    Flying,
    PlayLandingSound,
    Landing,
    Arrived,
    Shake,
    SwordSwing,
    SwordHit,
    Kick,
    LightningStrike,
    PowerUp,
    PlaySoundHit,
    StopWalking,
    StopMoveToPlayer,
    EndGame,
    Count
};

// The event an authored name stands for, or none for a name the game does not know.
std::optional<AnimEvent> AnimEventNamed(std::string_view authoredName);
// The event a clip carries, or none for a code that is not one of the game's.
std::optional<AnimEvent> AnimEventOf(int code);
// A clip's event at `time` under its authored name. An unknown name is logged as an error here and
// kept without a code, so the animator reports it unhandled when it fires.
AnimationEvent ClipEvent(float time, std::string_view authoredName);
