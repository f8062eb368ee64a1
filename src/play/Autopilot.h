#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "play/ResultChoice.h"
#include "play/SingleAutopilot.h"

#include <vector>

class Obstacle;

// Plays the player's hole for headless runs as a casual player would: drags the on-screen joystick
// towards the nearest object the hole can swallow and keeps to it until the hole has it, steers
// clear of larger holes, and presses the dialogs' plain buttons (on the result dialog, the rewarded
// bonus when `resultChoice.takeBonus` asks for it). It gives a target up when it
// stops getting closer, or when the hole had it and it came back out (it did not fit), and tries
// those again once the hole has grown.
class Autopilot : public Component {
public:
    static constexpr int POINTER = 77;
    static constexpr float RETARGET_SECONDS = 0.25f;
    static constexpr float DANGER_MARGIN = 10.0f;
    static constexpr float STALL_SECONDS = 2.0f; // no closer for this long: stuck
    static constexpr float CLOSER_BY = 0.5f;     // what counts as getting closer

    Ref<Obstacle> target;
    int dialogsAnswered = 0;
    int targetsGivenUp = 0;
    ResultChoice resultChoice;

    void Update() override;

private:
    void AnswerDialogs();
    Vector3 ChooseDirection();
    // Whether the current target is still worth steering at; gives it up (for now) when stuck.
    bool Keep(Obstacle* current, const Vector3& at, float size);
    Obstacle* Nearest(const Vector3& at, float size);
    void Commit(Obstacle* next);
    void Skip(Obstacle* obstacle);
    void WatchGoing();
    void Steer(const Vector3& direction);
    std::vector<Ref<Obstacle>> obstacles;
    std::vector<Ref<Obstacle>> skipped;
    std::vector<Ref<Obstacle>> going; // ours, on the way down
    float retarget = 0.0f;
    float closest = 0.0f;
    float stalledSeconds = 0.0f;
    float skippedAtSize = 0.0f;
    Vector3 heading{0.0f};
    SingleAutopilot single;
};
