#pragma once

#include "content/city/CityLayers.h"
#include "content/match/MatchLevel.h"
#include "content/templates/HoleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/Harness.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"
#include "world/hole/SwallowNames.h"

#include <set>
#include <string>

// Names of everything that enters the trigger of the object it sits on.
class TriggerEntries : public Component {
public:
    std::set<std::string> names;
    void OnTriggerEnter(Collider* c) override { names.insert(c->GetGameObject()->name); }
};

// The match's nine holes from their template, standing on a plain ground with the match's layers.
struct HoleGroupFixture {
    Harness h;
    PhysicsWorld* world = PhysicsWorld::Install(h.engine);
    GameObject* group = nullptr;

    HoleGroupFixture() {
        BuildScope scope;
        ConfigureMatchPhysics();
        GameObject* ground = h.Create("Ground");
        ground->layer = CityLayers::GROUND_LAYER;
        ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
        RegisterHoleTemplates();
        group = Instantiate(Resources::Load("HolePrefabs/Holes"), Vector3{0.0f}, Quat::Identity());
    }

    HoleController* Hole(int index) const {
        return group->GetTransform()->GetChild(index)->GetGameObject()->GetComponent<HoleController>();
    }

    // A kinematic box resting on the ground, on the layer of swallowable objects.
    GameObject* Crate(const std::string& name, const Vector3& position, float side) {
        BuildScope scope;
        GameObject* go = h.Create(name);
        go->layer = CityLayers::OBSTACLE_LAYER;
        go->GetTransform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(Vector3{side});
        box->center = Vector3{0.0f, side * 0.5f, 0.0f};
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return go;
    }

    // A swallowable box worth `points`.
    Obstacle* Swallowable(const std::string& name, const Vector3& position, float side, int points) {
        GameObject* go = Crate(name, position, side);
        BuildScope scope;
        go->tag = SwallowNames::OBSTACLE_TAG;
        auto* obstacle = go->AddComponent<Obstacle>();
        obstacle->point = points;
        return obstacle;
    }
};
