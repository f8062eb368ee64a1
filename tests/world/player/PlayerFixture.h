/*
 * Sets up a playable match without a window or real touches, for tests that drive the player's
 * hole. The constructor installs the engine systems, fixes the network state and game mode, builds
 * the level and steps once before it looks up the manager, canvas and player. Tests then steer
 * through the on-screen joystick and advance time through the harness.
 */
#pragma once

#include "content/arena/ArenaLevel.h"
#include "content/city/CityLayers.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "support/Harness.h"
#include "world/hole/Obstacle.h"
#include "world/player/PlayerController.h"

// An empty arena with the real match parts, a real physics world and the player's hole spawned.
struct PlayerFixture {
    // Must stay the first member: members are initialised in declaration order, and the physics
    // world below is installed into this harness's engine.
    Harness h{0.02f};
    PhysicsWorld* world = PhysicsWorld::Install(h.engine);
    GameManager* gm = nullptr;
    CanvasManager* canvas = nullptr;
    PlayerController* player = nullptr;

    explicit PlayerFixture(GameMode mode = GameMode::Single) {
        TweenSystem::Install(h.engine);
        CameraSystem::Install(h.engine);
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        // The mode is passed through the saved preferences, so it has to be written before the
        // level is built and stepped.
        h.prefs.SetInt("CURRENT_MODE", static_cast<int>(mode));
        {
            BuildScope scope;
            ArenaLevel::Build(0, 1);
        }
        h.Step(1);
        gm = GameManager::instance.Get();
        canvas = CanvasManager::instance.Get();
        player = GameManager::GetPlayer();
    }
    // The forced network state is not held by the fixture and would outlive it, so the override is
    // cleared for the next test.
    ~PlayerFixture() { Network::Force(std::nullopt); }

    FloatingJoystick* Stick() const { return canvas->status.joystick.Get(); }
    void Push(Vector2 direction) {
        FloatingJoystick* stick = Stick();
        // A touch already held is dragged on instead of pressed again, so several pushes in a row
        // are one gesture. A push of (1, 0) moves the pointer from (500, 900) to (900, 900).
        if (!stick->IsHeld())
            stick->PointerDown(1, Vector2{500.0f, 900.0f});
        stick->PointerMove(1, Vector2{500.0f, 900.0f} + direction * 400.0f);
    }
    void Release() { Stick()->PointerUp(1); }
    // Through the opening: the camera glide, then the joystick and the move tutorial.
    void PastOpening() { h.RunFor(1.6f); }

    // A box with a renderer, so it has materials to swap.
    Obstacle* Box(const Vector3& at, const Vector3& size) {
        // Obstacle is added last, when the collider, body and renderer are already on the object.
        BuildScope scope;
        GameObject* go = GameObject::Create("Box");
        go->tag = CityLayers::OBSTACLE;
        go->layer = CityLayers::OBSTACLE_LAYER;
        go->GetTransform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(size);
        go->AddComponent<Rigidbody>();
        go->AddComponent<MeshRenderer>(nullptr, std::make_shared<Material>("Box"));
        return go->AddComponent<Obstacle>();
    }
};
