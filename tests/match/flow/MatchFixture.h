#pragma once

#include "content/hud/MatchHud.h"
#include "content/templates/MatchTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "screens/hud/HalfTimeCount.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"
#include "support/Harness.h"
#include "world/state/MatchContext.h"

#include <vector>

// A level scene cut down to what the clock touches: the match controller and a HUD whose dialogs,
// tutorials and banners are plain objects.
struct MatchFixture {
    Harness h{0.02f}; // one physics step per frame keeps the clock arithmetic plain
    GameManager* gm = nullptr;
    CanvasManager* canvas = nullptr;

    // The half-time label's text.
    std::string HalfText() const { return canvas->status.halfTimeCount->textTime->text; }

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
        RegisterMatchTemplates();
        canvas = BuildMatchHud();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    }

    // Starts the clock and returns its value after the first tick, which runs at once.
    int Continue(int seconds) {
        gm->ContinuePlaying(seconds);
        return MatchContext::Current().clockSeconds;
    }

    // Runs until `count` more ticks have happened (or the clock has stopped, or `maxSeconds` have
    // passed) and returns the values they showed. `onTick` sees the match after each one.
    template <class F> std::vector<int> Ticks(int count, F&& onTick, float maxSeconds = 400.0f) {
        std::vector<int> values;
        int last = MatchContext::Current().clockSeconds;
        double end = Time::time + maxSeconds;
        while (static_cast<int>(values.size()) < count && Time::time < end && gm->startTimeCountIE.IsRunning()) {
            h.Step(1);
            if (MatchContext::Current().clockSeconds != last) {
                values.push_back(MatchContext::Current().clockSeconds);
                onTick();
            }
            last = MatchContext::Current().clockSeconds;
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
        int last = MatchContext::Current().clockSeconds, changes = 0;
        double end = Time::time + seconds;
        while (Time::time < end) {
            h.Step(1);
            changes += MatchContext::Current().clockSeconds != last;
            last = MatchContext::Current().clockSeconds;
        }
        return changes;
    }
};
