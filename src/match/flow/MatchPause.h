#pragma once

#include <cstdint>

// Why a match stands still: a full-screen ad over it, the pause dialog, the window in the
// background. Each holds the match on its own; it runs again when none is left.
enum class PauseReason : uint8_t { Ad = 1, Menu = 2, Focus = 4 };

// The match's time scale and the pauses over it. The match sets its own scale (the robot's
// arrival and the final fight freeze it on purpose); a pause forces 0 without forgetting it.
class MatchPause {
public:
    // Returns the scale to apply now.
    float Hold(PauseReason why) {
        reasons |= static_cast<uint8_t>(why);
        return Applied();
    }
    float Release(PauseReason why) {
        reasons &= static_cast<uint8_t>(~static_cast<uint8_t>(why));
        return Applied();
    }
    float SetScale(float value) {
        scale = value;
        return Applied();
    }
    bool IsPaused() const { return reasons != 0; }
    bool IsHeldBy(PauseReason why) const { return (reasons & static_cast<uint8_t>(why)) != 0; }
    float Scale() const { return scale; }

private:
    float Applied() const { return IsPaused() ? 0.0f : scale; }
    uint8_t reasons = 0;
    float scale = 1.0f;
};
