/*
 * Walks a game object along a path on the navigation mesh. The Detour corridor holds the agent's
 * true position and the polygons ahead; the transform is written from it, raised by baseOffset.
 * SetDestination fills the corridor, Tick moves along its next corners and WritePose copies the
 * result to the object. The transform's version, saved after each of the agent's own writes, shows
 * when something else moved the object, and EnsurePlaced then attaches the agent anew and replans.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSystem.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cmath>
#include <fmt/format.h>

namespace {
// Tick looks at most this many corners ahead, which also bounds how far one step can go; the
// larger limit serves GetRemainingDistance.
constexpr int MAX_CORNERS = 8;
constexpr int MAX_MEASURED_CORNERS = 64;

float HorizontalDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}

std::string Point(const Vector3& p) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}
} // namespace

NavMeshAgent::NavMeshAgent() : corridor(std::make_unique<dtPathCorridor>()) {
    corridor->init(NavMesh::MAX_PATH_POLYGONS);
}

NavMeshAgent::~NavMeshAgent() = default;

std::string NavMeshAgent::Label() const {
    return GetGameObject() ? GetGameObject()->name : std::string("?");
}

// Compares with the latest failure only: NoMesh, NoMesh, PositionOff gives two lines, and a return
// to NoMesh would give a third.
bool NavMeshAgent::Reports(Failure kind) {
    if (kind == lastFailure)
        return false;
    lastFailure = kind;
    return true;
}

void NavMeshAgent::OnEnable() {
    if (NavMeshSystem* system = NavMeshSystem::Ensure())
        system->AddAgent(this);
}

// The path flag and destination survive, so once enabled again the first EnsurePlaced that finds a
// mesh replans to the same destination.
void NavMeshAgent::OnDisable() {
    if (NavMeshSystem* system = Engine::System<NavMeshSystem>())
        system->RemoveAgent(this);
    placed = false;
    velocity = Vec3::zero;
    currentSpeed = 0.0f;
}

bool NavMeshAgent::IsOnNavMesh() const {
    auto* system = Engine::System<NavMeshSystem>();
    // The shared pointer can keep a mesh alive after the system has stopped using it, so a
    // non-null mesh alone does not prove the placement current.
    return placed && mesh && system && system->IsActive(mesh.get()) && GetTransform()->GetVersion() == writtenVersion;
}

bool NavMeshAgent::PlaceAt(const Vector3& position) {
    NavMeshSystem* system = Engine::System<NavMeshSystem>();
    if (!system || !system->HasAnyMesh()) {
        placed = false;
        if (Reports(Failure::NoMesh))
            Debug::LogError(fmt::format("Nav agent {}: no navigation mesh!!!", Label()));
        return false;
    }
    NavMeshLocation where;
    std::shared_ptr<NavMesh> found = system->FindMesh(position, placementExtents, where);
    if (!found) {
        placed = false;
        if (Reports(Failure::PositionOff))
            Debug::LogError(
                fmt::format("Nav agent {}: position {} is off the navigation mesh!!!", Label(), Point(position)));
        return false;
    }
    mesh = std::move(found);
    // Polygon references mean nothing on another mesh, so the old corridor is replaced by the
    // single polygon under the agent.
    corridor->reset(where.polygon, &where.position.x);
    placed = true;
    return true;
}

// Attaches the agent to the mesh under its object the first time, and again whenever something other
// than the agent moved the object (its parent placed, a spawn): the agent follows rather than jumps back.
bool NavMeshAgent::EnsurePlaced() {
    NavMeshSystem* system = Engine::System<NavMeshSystem>();
    bool current = placed && mesh && system && system->IsActive(mesh.get());
    if (current && GetTransform()->GetVersion() == writtenVersion)
        return true;
    // The mesh is searched at the object's foot: with baseOffset 1 and the object at height 3,
    // around height 2.
    Vector3 ground = GetTransform()->GetPosition() - Vec3::up * baseOffset;
    if (!PlaceAt(ground))
        return false;
    // Must be saved before Replan, because SetDestination calls EnsurePlaced again and has to find
    // the placement current.
    writtenVersion = GetTransform()->GetVersion();
    if (hasPath)
        Replan();
    return true;
}

void NavMeshAgent::Replan() {
    Vector3 target = destination;
    // Cleared first so that a nested EnsurePlaced cannot start another Replan.
    hasPath = false;
    SetDestination(target);
}

// Snaps the target onto the mesh, plans from the corridor's position and loads the result into the
// corridor. A failure at any stage also drops the path the agent had before.
bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!EnsurePlaced()) {
        ResetPath();
        return false;
    }
    NavMeshLocation end = mesh->SamplePosition(target, destinationExtents);
    if (!end.IsValid()) {
        ResetPath();
        if (Reports(Failure::DestinationOff))
            Debug::LogError(
                fmt::format("Nav agent {}: destination {} is off the navigation mesh!!!", Label(), Point(target)));
        return false;
    }
    NavMeshLocation start{corridor->getFirstPoly(), Vector3{0.0f}};
    dtVcopy(&start.position.x, corridor->getPos());
    NavPath path = mesh->FindPath(start, end);
    if (path.status == NavPathStatus::Invalid) {
        ResetPath();
        if (Reports(Failure::NoPath))
            Debug::LogError(fmt::format("Nav agent {}: no path to {}!!!", Label(), Point(target)));
        return false;
    }
    // The corridor was initialised with the same MAX_PATH_POLYGONS that limits FindPath, so the
    // list fits.
    corridor->setCorridor(&path.end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
    hasPath = true;
    pathStatus = path.status;
    // Keeps the point the path really ends at, so after a partial path GetDestination and Replan
    // use the reachable end rather than the requested target.
    destination = path.end;
    Succeeded();
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath = false;
    pathStatus = NavPathStatus::Invalid;
    velocity = Vec3::zero;
    currentSpeed = 0.0f;
    // Shrinks the corridor to the polygon the agent stands on, with its target at its own
    // position. An agent without a polygon has nothing to shrink.
    if (placed && corridor->getPathCount() > 0) {
        float pos[3];
        dtVcopy(pos, corridor->getPos());
        corridor->reset(corridor->getFirstPoly(), pos);
    }
}

// A failed warp leaves the object where it is but marks it unplaced; the next EnsurePlaced tries
// again from the object's own position.
bool NavMeshAgent::Warp(const Vector3& position) {
    if (!PlaceAt(position))
        return false;
    hasPath = false;
    pathStatus = NavPathStatus::Invalid;
    velocity = Vec3::zero;
    currentSpeed = 0.0f;
    Vector3 onMesh;
    dtVcopy(&onMesh.x, corridor->getPos());
    GetTransform()->SetPosition(onMesh + Vec3::up * baseOffset);
    writtenVersion = GetTransform()->GetVersion();
    Succeeded();
    return true;
}

// Adds up the straight 3D lengths between corners, so slopes count in full, unlike the horizontal
// distances in Tick. Beyond MAX_MEASURED_CORNERS the rest of the path is left out.
float NavMeshAgent::GetRemainingDistance() const {
    if (!hasPath || !placed || !mesh)
        return 0.0f;
    float corners[MAX_MEASURED_CORNERS * 3];
    unsigned char flags[MAX_MEASURED_CORNERS];
    dtPolyRef polys[MAX_MEASURED_CORNERS];
    int count = corridor->findCorners(corners, flags, polys, MAX_MEASURED_CORNERS, mesh->Query(), &mesh->Filter());
    Vector3 from;
    dtVcopy(&from.x, corridor->getPos());
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
        Vector3 corner{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
        total += Vec3::Distance(from, corner);
        from = corner;
    }
    return total;
}

void NavMeshAgent::Tick(float deltaTime) {
    // Runs even for a stopped agent, so it stays attached when its object is moved.
    if (!EnsurePlaced())
        return;
    if (isStopped || !hasPath) {
        velocity = Vec3::zero;
        currentSpeed = 0.0f;
        return;
    }
    // WritePose divides by deltaTime, so a paused frame must end here.
    if (deltaTime <= 0.0f)
        return;
    float corners[MAX_CORNERS * 3];
    unsigned char flags[MAX_CORNERS];
    dtPolyRef polys[MAX_CORNERS];
    int count = corridor->findCorners(corners, flags, polys, MAX_CORNERS, mesh->Query(), &mesh->Filter());
    if (count == 0) {
        // Detour drops a last corner closer than a centimetre; walk that bit too, to end exactly there.
        dtVcopy(corners, corridor->getTarget());
        flags[0] = DT_STRAIGHTPATH_END;
        count = 1;
    }
    Vector3 position;
    dtVcopy(&position.x, corridor->getPos());
    // Only when the last corner found is the path's end is `remaining` the whole distance left;
    // otherwise it reaches just to that corner and must not trigger stopping or braking.
    bool endInSight = count > 0 && (flags[count - 1] & DT_STRAIGHTPATH_END);
    float remaining = 0.0f;
    Vector3 from = position;
    for (int i = 0; i < count; ++i) {
        Vector3 corner{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
        remaining += HorizontalDistance(from, corner);
        from = corner;
    }
    // hasPath stays true on arrival, so callers can't use HasPath to tell that the agent has got
    // there.
    if (endInSight && remaining <= stoppingDistance) {
        velocity = Vec3::zero;
        currentSpeed = 0.0f;
        return;
    }
    float wanted = speed;
    // The highest speed that can still brake to zero over the distance left: with acceleration 8
    // and 0.25 units to go, sqrt(2 * 8 * 0.25) = 2.
    if (autoBraking && acceleration > 0.0f && endInSight)
        wanted = std::min(wanted, std::sqrt(2.0f * acceleration * remaining));
    currentSpeed = acceleration > 0.0f ? Mathf::MoveTowards(currentSpeed, wanted, acceleration * deltaTime) : wanted;
    // Walk the corners with this frame's step; the last corner of a path is reached exactly.
    float step = std::max(currentSpeed, 0.0f) * deltaTime;
    Vector3 next = position;
    for (int i = 0; i < count && step > 0.0f; ++i) {
        Vector3 corner{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
        float segment = HorizontalDistance(next, corner);
        // With a step of 0.5 and a corner 0.3 away, the corner is taken and 0.2 is left for the
        // next segment.
        if (step >= segment) {
            next = corner;
            step -= segment;
            continue;
        }
        // Height changes in proportion to the horizontal advance, so `speed` is measured on the
        // ground plane. The segment is longer than the step here, so it can't be zero.
        next += (corner - next) * (step / segment);
        step = 0.0f;
    }
    // The corridor slides the move along the mesh surface and may stop short of `next`, so the
    // pose and velocity come from its position afterwards.
    corridor->movePosition(&next.x, mesh->Query(), &mesh->Filter());
    Vector3 moved;
    dtVcopy(&moved.x, corridor->getPos());
    WritePose(moved, moved - position, deltaTime);
}

void NavMeshAgent::WritePose(const Vector3& position, const Vector3& motion, float deltaTime) {
    Transform* t = GetTransform();
    t->SetPosition(position + Vec3::up * baseOffset);
    velocity = motion / deltaTime;
    Vector3 flat{motion.x, 0.0f, motion.z};
    // Below about 0.00001 units of horizontal motion there is no reliable direction to face.
    if (updateRotation && Vec3::SqrMagnitude(flat) > 1e-10f)
        t->SetRotation(Quat::RotateTowards(t->GetRotation(), Quat::LookRotation(flat), angularSpeed * deltaTime));
    // Saved after both writes; any earlier and the agent would take its own move for someone
    // else's.
    writtenVersion = t->GetVersion();
}
