#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"

#include <string>

// Boots the runtime headless for one test: a fresh engine with a fixed frame time, a fresh session
// (SessionContext), the log captured
// (and kept off the console unless SINKHOLE_TEST_LOG is set), an empty player-preferences store in memory
// made current (closed again at the end), and frame stepping.
class Harness {
public:
    explicit Harness(float frameTime = 1.0f / 60.0f);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Engine engine;
    LogCapture log;
    PrefsStore& prefs; // the store made current at the start (until a test opens another)

    void Step(int frames = 1) { engine.Step(frames); }
    void RunFor(float seconds) { engine.RunFor(seconds); }
    // Frames until `done` holds or `maxSeconds` of game time pass; returns whether it held.
    template <class F> bool RunUntil(F&& done, float maxSeconds) {
        double start = Time::time;
        int guard = 0;
        while (!done()) {
            if (Time::time - start > maxSeconds || ++guard > 1000000)
                return false;
            engine.Step(1);
        }
        return true;
    }
    GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr) {
        return GameObject::Create(std::move(name), parent);
    }

private:
    bool consoleWas;
};
