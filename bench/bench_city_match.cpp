// A whole headless Battle match on the City with its walkers and traffic, the autopilot at the
// joystick: how much faster than real time it runs, how many people and vehicles were moving, and
// how many of them the holes swallowed.
#include "content/Content.h"
#include "content/city/CityScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenSystem.h"
#include "play/Autopilot.h"
#include "screens/hud/CanvasManager.h"
#include "screens/results/WinGameBattleController.h"
#include "services/save/DataGame.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
// Over once the Battle result dialog opens.
bool MatchOver() {
    CanvasManager* canvas = CanvasManager::instance.Get();
    // A missing canvas or controller counts as not over, so the match loop can ask from its first
    // frame.
    WinGameController* result = canvas ? canvas->winGameBattleController.Get() : nullptr;
    return result && result->Dialog() && result->Dialog()->IsActiveSelf();
}

int Movers() {
    return static_cast<int>(FindObjectsOfType<SplinePathFollower>(true).size());
}

void BM_CityBattleMatch(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    AudioSystem::SetDeviceWanted(false);
    double wall = 0.0, game = 0.0;
    int walkers = 0, vehicles = 0, moversLeft = 0, moversMost = 0;
    for (auto _ : state) {
        PlayerPrefs::Open(":memory:");
        DataGame::SetMode(GameMode::Battle);
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        Screen::width = 1080;
        Screen::height = 1920;
        // The clock starts before the engine exists and is read after the inner block has
        // destroyed it, so the wall time covers setup, scene loading and teardown as well as the
        // frames.
        auto start = std::chrono::steady_clock::now();
        {
            Engine engine;
            PhysicsWorld::Install(engine);
            TweenSystem::Install(engine);
            CameraSystem::Install(engine);
            // Seeded before the scene loads, so random draws made during loading start from the
            // same state in each run.
            Random::InitState(1);
            RegisterContent();
            SceneManager::LoadScene(CityScene::NAME);
            engine.Step(1);
            GameObject::Create("Autopilot")->AddComponent<Autopilot>();
            int second = 0;
            // The cap of 300 game seconds ends a match whose result dialog never opens.
            while (!MatchOver() && Time::time < 300.0f) {
                engine.Step(1);
                // Counts once per game second: a step from 12.99 to 13.01 turns 12 into 13 and
                // triggers one scan. This keeps the object search out of most frames, but a peak
                // between two samples goes unseen.
                if (static_cast<int>(Time::time) != second) {
                    second = static_cast<int>(Time::time);
                    moversMost = std::max(moversMost, Movers());
                }
            }
            game = Time::time;
            // Read inside the block, while the engine still lives. Both lookups are dereferenced
            // directly, so the scene must keep objects with these names.
            walkers = GameObject::Find("People")->GetTransform()->GetChildCount();
            vehicles = GameObject::Find("Traffic")->GetTransform()->GetChildCount();
            moversLeft = Movers();
        }
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Network::Force(std::nullopt);
    }
    state.counters["game_s"] = game;
    // For example, 120 game seconds in 4 wall seconds give 30.
    state.counters["x_real_time"] = wall > 0.0 ? game / wall : 0.0;
    state.counters["walkers_left"] = walkers;
    state.counters["vehicles_left"] = vehicles;
    state.counters["movers_most"] = moversMost;
    // Inferred from counts, not from swallow events: a peak of 60 with 45 left gives 15.
    state.counters["movers_swallowed"] = moversMost - moversLeft;
}
} // namespace

BENCHMARK(BM_CityBattleMatch)->Iterations(1)->Unit(benchmark::kSecond);
