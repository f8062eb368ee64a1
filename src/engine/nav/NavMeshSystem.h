#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"

#include <memory>
#include <vector>

class NavMeshAgent;
class NavMeshSurface;

// Knows the navigation meshes of the loaded levels and moves every enabled agent once a frame, after
// the game's Update and routines (so destinations set this frame are followed at once) and before
// LateUpdate (so cameras see where the agents went).
class NavMeshSystem : public EngineSystem {
public:
    // The current engine's system, added on first use.
    static NavMeshSystem* Ensure();

    void AddSurface(NavMeshSurface* surface);
    void RemoveSurface(NavMeshSurface* surface);
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);

    // The first active mesh with a polygon within `extents` of `point`; `where` receives that point.
    std::shared_ptr<NavMesh> FindMesh(const Vector3& point, const Vector3& extents, NavMeshLocation& where) const;
    bool IsActive(const NavMesh* mesh) const;
    bool HasAnyMesh() const;

    void Update(float deltaTime, float unscaledDeltaTime) override;

private:
    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavMeshAgent*> agents;
};
