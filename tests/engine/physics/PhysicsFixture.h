/*
 * Gives physics tests an engine with a world installed, builds box objects in it and records the
 * events they receive. Box puts an EventLog on each object it makes, so a test steps the
 * simulation, fetches the log by object and checks its lines. Entries pile up in arrival order
 * until a test clears them.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

enum class BodyKind { Static, Kinematic, Dynamic };

// Writes down every physics event its object hears, as "Enter:other" lines.
class EventLog : public Component {
public:
    std::vector<std::string> lines;
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider* c) override { lines.push_back("TriggerEnter:" + c->GetGameObject()->name); }
    void OnTriggerStay(Collider* c) override { lines.push_back("TriggerStay:" + c->GetGameObject()->name); }
    void OnTriggerExit(Collider* c) override { lines.push_back("TriggerExit:" + c->GetGameObject()->name); }
    void OnCollisionEnter(const Collision& c) override {
        lines.push_back("CollisionEnter:" + c.gameObject->name);
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { lines.push_back("CollisionStay:" + c.gameObject->name); }
    void OnCollisionExit(const Collision& c) override { lines.push_back("CollisionExit:" + c.gameObject->name); }
    // Matches whole lines, so a count for "TriggerEnter:Box" leaves out "TriggerEnter:Box1".
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

class PhysicsTest : public testing::Test {
protected:
    Harness h;
    // Must stay below h: its initializer uses h.engine, and members are built in declaration
    // order.
    PhysicsWorld* world = PhysicsWorld::Install(h.engine);

    GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size, BodyKind kind,
                    bool trigger = false) {
        BuildScope scope;
        GameObject* go = h.Create(name);
        go->GetTransform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        // A static body is a collider with no Rigidbody at all.
        if (kind != BodyKind::Static)
            go->AddComponent<Rigidbody>()->SetIsKinematic(kind == BodyKind::Kinematic);
        go->AddComponent<EventLog>();
        return go;
    }
    // Centred at y = -0.5 and 1 thick, so its top face lies at y = 0.
    GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, BodyKind::Static); }
    static EventLog* Log(GameObject* go) { return go->GetComponent<EventLog>(); }
};
