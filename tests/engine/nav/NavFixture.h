#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "support/Harness.h"

// A level ground for navigation tests: one surface built from the given geometry.
inline NavMeshSurface* BuildSurface(Harness& h, const NavMeshGeometry& geometry, const char* name = "Ground") {
    auto* surface = h.Create(name)->AddComponent<NavMeshSurface>();
    surface->geometry = geometry;
    surface->BuildNavMesh();
    return surface;
}

inline NavMeshGeometry Floor(float half) {
    NavMeshGeometry g;
    g.AddGroundRectangle({-half, -half}, {half, half}, 0.0f);
    return g;
}

// An agent that reaches its speed at once, so distances per second are exact.
inline NavMeshAgent* MakeAgent(Harness& h, const Vector3& at, float speed) {
    GameObject* go = h.Create("Agent");
    go->GetTransform()->SetPosition(at);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->speed = speed;
    agent->acceleration = 0.0f;
    agent->updateRotation = false;
    return agent;
}
