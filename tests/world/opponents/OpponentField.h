/*
 * Builds the small world shared by the opponent tests. The constructor lays the ground and its
 * navigation mesh, then the shared assets, then a disabled match controller. A test places
 * opponents and pebbles, calls StartClock and steps the harness. Stepping before StartClock shows
 * the opponents waiting.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "match/flow/GameManager.h"
#include "support/Harness.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"
#include "world/hole/ScriptableHoleData.h"
#include "world/opponents/HoleOpponentController.h"
#include "world/opponents/ObstacleTargetSearch.h"
#include "world/opponents/ScriptablePlayerNameData.h"
#include "world/resources/HoleGameResources.h"
#include "world/resources/ScriptableSkinData.h"

#include <cmath>

// A flat level with a navigation mesh, a match controller whose clock the test drives by hand, the
// names asset, and opponents and objects placed where a test needs them.
class OpponentField {
public:
    Harness h;
    GameManager* match = nullptr;
    // The resources component receives pointers to these two members, so they belong to the field
    // and not to the constructor's locals.
    ScriptablePlayerNameData names;
    ScriptableSkinData skins;

    OpponentField() {
        PhysicsWorld::Install(h.engine);
        auto* ground = h.Create("Ground")->AddComponent<BoxCollider>();
        ground->SetSize({200, 1, 200});
        // The box is 1 thick, so its centre at -0.5 puts the top at height 0, level with the mesh
        // rectangle below.
        ground->GetTransform()->SetPosition({0, -0.5f, 0});
        auto* surface = ground->GetGameObject()->AddComponent<NavMeshSurface>();
        surface->geometry.AddGroundRectangle({-100, -100}, {100, 100}, 0.0f);
        surface->BuildNavMesh();
        names.names = {"Alex", "Bea", "Cyd"};
        auto* resources = h.Create("Resources")->AddComponent<HoleGameResources>();
        resources->namesDatas = &names;
        // Empty models are enough, since tests only look at their names. They are registered
        // before the Load calls that look them up.
        for (const char* model : {"Skins/Ring", "Skins/Star"})
            Resources::Register(model, [](GameObject&) {});
        skins = ScriptableSkinData(ScriptableSkinData::SkinType::Hole,
                                   {{"Ring", Resources::Load("Skins/Ring")}, {"Star", Resources::Load("Skins/Star")}});
        resources->holeSkinDatas = &skins;
        match = h.Create("GameManager")->AddComponent<GameManager>();
        match->SetEnabled(false); // the clock is set by the test
        // With both values equal, the match starts with no time used up.
        match->time = GameManager::BATTLE_TIME;
        match->curTime = GameManager::BATTLE_TIME;
    }

    // A hole of the given size (its X scale is size x 1.1401755).
    HoleOpponentController* Opponent(HoleIntelligence grade, const Vector3& at, float size, int index) {
        // Stays open until the return, so the fields and the agent are set inside it. Tests step
        // once before they read the name, skin or arrow.
        BuildScope build;
        GameObject* go = GameObject::Create("Opponent " + std::to_string(index));
        go->tag = "Hole";
        go->GetTransform()->SetPosition(at);
        // Scaled evenly on all axes: size 2 gives a scale of about 2.28.
        go->GetTransform()->SetLocalScale(Vector3{size * HoleController::SIZE_SCALE});
        auto* hole = go->AddComponent<HoleOpponentController>();
        hole->holeIndex = index;
        hole->holeDatas = ScriptableHoleData::Default();
        hole->holeSkin = GameObject::Create("Skin", go->GetTransform());
        hole->holeIntell = grade;
        hole->speed = 6.0f;
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->acceleration = 0.0f;
        agent->updateRotation = false;
        agent->destinationExtents = {40.0f, 200.0f, 40.0f}; // as the holes template has it
        return hole;
    }

    // A small box object lying on the ground (size about 0.38).
    GameObject* Pebble(const Vector3& at) {
        GameObject* go = h.Create("Pebble");
        go->tag = ObstacleTargetSearch::OBSTACLE_TAG;
        // The height passed in is ignored. Half of the 0.4 edge is 0.2, which puts the underside
        // on the ground.
        go->GetTransform()->SetPosition({at.x, 0.2f, at.z});
        go->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        go->AddComponent<Obstacle>();
        return go;
    }

    // Only raises the two flags. The remaining time stays as it was, and a test that needs another
    // clock value writes curTime itself.
    void StartClock() {
        match->isPlay = true;
        match->isMove = true;
    }

    // Distance on the ground plane, with heights left out: (3, 5, 4) is 5 away from the origin.
    static float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
};
