#include "play/HeadlessRuntime.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/tween/TweenSystem.h"

namespace HeadlessRuntime {

void PrepareDevice() {
    // The local ad service needs no network.
    Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    Screen::width = 1080;
    Screen::height = 1920;
}

void InstallSystems(Engine& engine, unsigned seed) {
    PhysicsWorld::Install(engine);
    TweenSystem::Install(engine);
    CameraSystem::Install(engine);
    // Nothing is drawn: poses that only show are left out.
    AnimationSystem::Install(engine)->SetShown(false);
    Random::InitState(seed);
}

} // namespace HeadlessRuntime
