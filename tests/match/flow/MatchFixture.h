#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "match/flow/GameManager.h"
#include "match/flow/HalfTimeCount.h"
#include "screens/hud/CanvasManager.h"
#include "support/Harness.h"

#include <vector>

// A level scene cut down to what the clock touches: the match controller and a HUD whose dialogs,
// tutorials and banners are plain objects.
struct MatchFixture {
    Harness h{0.02f}; // one physics step per frame keeps the clock arithmetic plain
    GameManager* gm = nullptr;
    CanvasManager* canvas = nullptr;

    GameObject* Panel(const char* name, bool active = false) {
        GameObject* go = GameObject::Create(name, canvas->GetTransform());
        go->SetActive(active);
        return go;
    }

    // Saves the mode, builds the HUD and the match controller and runs the first frame.
    void Build(int mode) {
        h.prefs.SetInt("CURRENT_MODE", mode);
        {
            BuildScope scope;
            BuildObjects();
        }
        h.Step(1);
    }
    void Build(GameMode mode) { Build(static_cast<int>(mode)); }

    void BuildObjects() {
        canvas = GameObject::Create("Canvas")->AddComponent<CanvasManager>();
        canvas->dialogHalfTime = Panel("DialogHalfTime");
        canvas->dialogTimeOut = Panel("DialogTimeOut");
        canvas->dialogMatchOver = Panel("DialogMatchOver");
        canvas->tutorMove = Panel("TutorMove");
        canvas->animRobotComming = Panel("RobotComing");
        canvas->animRobotComming10s = Panel("RobotComing10s");
        canvas->halfTimeCount = Panel("HalfTimeCount")->AddComponent<HalfTimeCount>();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    }

    // Starts the clock and returns its value after the first tick, which runs at once.
    int Continue(int seconds) {
        gm->ContinuePlaying(seconds);
        return GameManager::CURRENT_TIME;
    }

    // Runs until `count` more ticks have happened (or the clock has stopped, or `maxSeconds` have
    // passed) and returns the values they showed. `onTick` sees the match after each one.
    template <class F> std::vector<int> Ticks(int count, F&& onTick, float maxSeconds = 400.0f) {
        std::vector<int> values;
        int last = GameManager::CURRENT_TIME;
        double end = Time::time + maxSeconds;
        while (static_cast<int>(values.size()) < count && Time::time < end && gm->startTimeCountIE.IsRunning()) {
            h.Step(1);
            if (GameManager::CURRENT_TIME != last) {
                values.push_back(GameManager::CURRENT_TIME);
                onTick();
            }
            last = GameManager::CURRENT_TIME;
        }
        return values;
    }
    std::vector<int> Ticks(int count) {
        return Ticks(count, [] {});
    }
    // Every tick until the clock stops.
    std::vector<int> RunClock() { return Ticks(1000); }
    // Ticks that happen within the next `seconds` (for checking that the clock stands still).
    int TicksWithin(float seconds) {
        int last = GameManager::CURRENT_TIME, changes = 0;
        double end = Time::time + seconds;
        while (Time::time < end) {
            h.Step(1);
            changes += GameManager::CURRENT_TIME != last;
            last = GameManager::CURRENT_TIME;
        }
        return changes;
    }
};
