#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "play/AutopilotProfile.h"
#include "play/ResultChoice.h"
#include "play/SingleAutopilot.h"

#include <deque>
#include <random>
#include <vector>

class Obstacle;

// Plays the player's hole for headless runs as a casual player would: drags the on-screen joystick
// towards the nearest object the hole can swallow and keeps to it until the hole has it, steers
// clear of larger holes, and presses the dialogs' plain buttons (on the result dialog, the rewarded
// bonus when `resultChoice.takeBonus` asks for it). It gives a target up when it
// stops getting closer, or when the hole had it and it came back out (it did not fit), and tries
// those again once the hole has grown. Its `profile` says how well it plays (see AutopilotProfile);
// a human-like profile draws its slips from a generator of its own, so the match's own draws stay
// those of the seed.
class Autopilot : public Component {
public:
    static constexpr int POINTER = 77;
    static constexpr float RETARGET_SECONDS = 0.25f;
    static constexpr float DANGER_MARGIN = 10.0f;
    static constexpr float STALL_SECONDS = 2.0f;        // no closer for this long: stuck
    static constexpr float CLOSER_BY = 0.5f;            // what counts as getting closer
    static constexpr double FEED_THOUGHT_SECONDS = 5.0; // a human-like profile rethinks the fortress this often

    Ref<Obstacle> target;
    int dialogsAnswered = 0;
    int targetsGivenUp = 0;
    ResultChoice resultChoice;

    void SetProfile(const AutopilotProfile& value, unsigned seed);
    const AutopilotProfile& Profile() const { return profile; }
    void Update() override;

private:
    void AnswerDialogs();
    Vector3 ChooseDirection();
    // Whether the current target is still worth steering at; gives it up (for now) when stuck.
    bool Keep(Obstacle* current, const Vector3& at, float size);
    Obstacle* Nearest(const Vector3& at, float size, float sight);
    // What is on screen around the hole (no limit for a profile that knows the town).
    float Sight() const;
    bool ThinksOfFortress();
    Vector3 Wander();
    Vector3 Slip(const Vector3& direction);
    // The way decided `reactionSeconds` ago.
    Vector3 Delayed(const Vector3& decided);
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
    AutopilotProfile profile;
    std::mt19937 slips{1};
    double clock = 0.0;
    std::deque<std::pair<double, Vector3>> decisions;
    Vector3 wanderWay{0.0f};
    double wanderUntil = -1.0;
    double nextNotice = 0.0;
    bool noticing = true;
    double nextFeedThought = 0.0;
    bool feeding = true;
    bool feedDecided = false;
    bool neverFeeds = false;
    float slipDegrees = 0.0f;
};
