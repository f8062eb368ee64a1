/*
 * Ties a surface's mesh to the navigation system. Building and enabling may come in either order:
 * both register the surface, and the system ignores a repeat.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshSystem.h"

#include <fmt/format.h>

bool NavMeshSurface::BuildNavMesh() {
    std::string error;
    // Assigned even on failure, so a failed rebuild also drops the mesh held before.
    mesh = NavMeshCache::GetOrBuild(geometry, settings, error);
    if (!mesh) {
        Debug::LogError(fmt::format("Navigation mesh of {} not built: {}!!!", GetGameObject()->name, error));
        return false;
    }
    if (IsActiveAndEnabled())
        if (NavMeshSystem* system = NavMeshSystem::Ensure())
            system->AddSurface(this);
    return true;
}

void NavMeshSurface::RemoveData() {
    mesh.reset();
}

void NavMeshSurface::OnEnable() {
    if (NavMeshSystem* system = NavMeshSystem::Ensure())
        system->AddSurface(this);
}

void NavMeshSurface::OnDisable() {
    // Looks the system up without creating it, as there is nothing to leave if none exists.
    if (NavMeshSystem* system = Engine::System<NavMeshSystem>())
        system->RemoveSurface(this);
}
