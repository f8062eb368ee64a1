/*
 * Drives one small component on a bare engine, frame by frame, until it destroys its own object or
 * the frame limit is reached.
 */
#include "app/RuntimeDemo.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace {
class Ticker : public Component {
public:
    int ticks = 0;
    void Start() override { StartCoroutine(Tick()); }
    Routine Tick() {
        while (ticks < 5) {
            co_await WaitForSeconds{1.0f};
            ticks++;
            Debug::Log(fmt::format("<color=green>tick {}</color> at {:.2f} s of game time", ticks, Time::time));
        }
        Debug::Log("Pausing game time for one real second");
        Time::timeScale = 0.0f;
        // This wait must be on real time: with the time scale at zero, a wait on game time would
        // not end and the scale would not be restored.
        co_await WaitForSecondsRealtime{1.0f};
        Time::timeScale = 1.0f;
        Debug::Log("Game time runs again; the ticker leaves");
        Object::Destroy(GetGameObject());
    }
};
} // namespace

int RunRuntimeDemo(int frames) {
    Debug::Log("Sinkhole runtime demonstration (headless): the game itself is not wired up yet.");
    Engine engine;
    GameObject* go = GameObject::Create("Ticker");
    go->AddComponent<Ticker>();
    // The reference turns false once the object is destroyed, which is what ends the loop below.
    Ref<GameObject> ref(go);
    // Zero or a negative count falls back to 600 frames.
    int limit = frames > 0 ? frames : 60 * 10;
    int frame = 0;
    while (ref && frame < limit) {
        engine.Step(1);
        frame++;
    }
    Debug::Log(fmt::format("Ran {} frames, {:.2f} s of game time, {:.2f} s of real time", frame, Time::time,
                           Time::realtimeSinceStartup));
    return 0;
}
