/*
 * Keeps the lists of enabled surfaces and agents, answers mesh queries from the first and ticks
 * the second. Both lists hold plain pointers that are not owned here, so whatever is added must be
 * removed before it dies. A surface may be listed without a mesh, which the queries allow for.
 */
#include "engine/nav/NavMeshSystem.h"

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>

NavMeshSystem* NavMeshSystem::Ensure() {
    Engine* engine = Engine::Current();
    if (!engine)
        return nullptr;
    // Returning early here means the scan for agents runs only when the system is first added.
    if (auto* existing = engine->GetSystem<NavMeshSystem>())
        return existing;
    auto* system = engine->AddSystem<NavMeshSystem>();
    // Agents enabled before the first mesh appeared join now.
    for (NavMeshAgent* agent : engine->FindObjectsOfType<NavMeshAgent>())
        system->AddAgent(agent);
    return system;
}

void NavMeshSystem::AddSurface(NavMeshSurface* surface) {
    if (std::find(surfaces.begin(), surfaces.end(), surface) == surfaces.end())
        surfaces.push_back(surface);
}

void NavMeshSystem::RemoveSurface(NavMeshSurface* surface) {
    std::erase(surfaces, surface);
}

void NavMeshSystem::AddAgent(NavMeshAgent* agent) {
    if (std::find(agents.begin(), agents.end(), agent) == agents.end())
        agents.push_back(agent);
}

void NavMeshSystem::RemoveAgent(NavMeshAgent* agent) {
    std::erase(agents, agent);
}

// Surfaces are tried in the order they were added, and the first hit wins even if a later mesh is
// nearer. `where` is left untouched when nothing is found.
std::shared_ptr<NavMesh> NavMeshSystem::FindMesh(const Vector3& point, const Vector3& extents,
                                                 NavMeshLocation& where) const {
    for (NavMeshSurface* surface : surfaces) {
        const std::shared_ptr<NavMesh>& mesh = surface->GetNavMesh();
        if (!mesh)
            continue;
        NavMeshLocation hit = mesh->SamplePosition(point, extents);
        if (hit.IsValid()) {
            where = hit;
            return mesh;
        }
    }
    return nullptr;
}

// Compares mesh identity, so a mesh shared by two surfaces stays active until both have gone or
// dropped it.
bool NavMeshSystem::IsActive(const NavMesh* mesh) const {
    return std::any_of(surfaces.begin(), surfaces.end(),
                       [mesh](NavMeshSurface* s) { return s->GetNavMesh().get() == mesh; });
}

bool NavMeshSystem::HasAnyMesh() const {
    return std::any_of(surfaces.begin(), surfaces.end(), [](NavMeshSurface* s) { return s->GetNavMesh() != nullptr; });
}

void NavMeshSystem::Update(float deltaTime, float) {
    // A copy: an agent may be disabled by what another agent's move sets off.
    std::vector<NavMeshAgent*> current = agents;
    // Membership in the live list is checked before the pointer is used, because an earlier Tick
    // may have removed the agent. Agents added during the pass wait for the next one.
    for (NavMeshAgent* agent : current)
        if (std::find(agents.begin(), agents.end(), agent) != agents.end() && agent->IsActiveAndEnabled())
            agent->Tick(deltaTime);
}
