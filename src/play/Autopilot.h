#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "play/ResultChoice.h"

#include <vector>

class Obstacle;

// Plays the player's hole for headless runs: drags the on-screen joystick towards the nearest
// object the hole can swallow, steers clear of larger holes, and presses the dialogs' plain buttons
// (on the result dialog, the rewarded bonus when `resultChoice.takeBonus` asks for it).
class Autopilot : public Component {
public:
    static constexpr int POINTER = 77;
    static constexpr float RETARGET_SECONDS = 0.25f;
    static constexpr float DANGER_MARGIN = 10.0f;
    static constexpr float GIVE_UP_SECONDS = 4.0f;

    Ref<Obstacle> target;
    int dialogsAnswered = 0;
    ResultChoice resultChoice;

    void Update() override;

private:
    void AnswerDialogs();
    Vector3 ChooseDirection();
    void Steer(const Vector3& direction);
    std::vector<Ref<Obstacle>> obstacles;
    std::vector<Ref<Obstacle>> skipped;
    float retarget = 0.0f;
    float targetSeconds = 0.0f;
    Vector3 heading{0.0f};
};
