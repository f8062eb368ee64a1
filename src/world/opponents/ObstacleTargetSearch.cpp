/*
 * Looks for an object a hole can swallow by querying spheres of whole-number radius around a
 * point. GrowingSphere tries the radii one by one; Find reaches its answer faster by taking the
 * range of useful radii from the SwallowableIndex, probing that range for candidates only, and
 * running one full query at the end. Both use IsCandidate as the test and hand the last full query
 * back in `colliders`.
 */
#include "world/opponents/ObstacleTargetSearch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/hole/Obstacle.h"
#include "world/opponents/SwallowableIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool HoldsCandidate(const std::vector<Collider*>& colliders, float holeSize) {
    return std::any_of(colliders.begin(), colliders.end(),
                       [holeSize](Collider* c) { return ObstacleTargetSearch::IsCandidate(c, holeSize); });
}

// Takes the first match in query order, which need not be the nearest one.
Collider* FirstCandidate(const std::vector<Collider*>& colliders, float holeSize) {
    for (Collider* c : colliders)
        if (ObstacleTargetSearch::IsCandidate(c, holeSize))
            return c;
    return nullptr;
}

std::vector<Collider*> Query(const Vector3& center, int radius, int* queries) {
    if (queries)
        ++*queries;
    return Physics::OverlapSphere(center, static_cast<float>(radius));
}

// On each axis this is the gap to the box, or 0 within its span: from x = 0 a box from 3 to 5
// gives max(3, -5) = 3. A point inside the box gets distance 0.
float DistanceToBox(const Vector3& p, const Bounds& b) {
    Vector3 outside = glm::max(glm::max(b.min - p, p - b.max), Vector3{0.0f});
    return Vec3::Magnitude(outside);
}

// Takes the farther side on each axis: from x = 0 a box from 3 to 5 gives 5. A sphere of this
// radius holds the whole box.
float DistanceToFarCorner(const Vector3& p, const Bounds& b) {
    Vector3 far = glm::max(glm::abs(b.min - p), glm::abs(b.max - p));
    return Vec3::Magnitude(far);
}

} // namespace

// The size must be strictly smaller, so an object as large as the hole is not a candidate.
bool ObstacleTargetSearch::IsCandidate(const Collider* collider, float holeSize) {
    if (!collider || !collider->CompareTag(OBSTACLE_TAG))
        return false;
    Obstacle* obstacle = collider->GetComponent<Obstacle>();
    return obstacle && obstacle->GetSize() < holeSize;
}

Collider* ObstacleTargetSearch::GrowingSphere(const Vector3& center, float holeSize, std::vector<Collider*>& colliders,
                                              int* queries) {
    colliders.clear();
    bool found = false;
    for (int radius = 1; radius <= MAX_RADIUS; ++radius) {
        if (!colliders.empty() && found)
            break;
        // Tests the previous radius's result before querying the next, which is where the extra
        // unit comes from: a candidate first held at radius 3 is noticed in the pass for 4, that
        // query still runs, and the loop stops at 5.
        if (HoldsCandidate(colliders, holeSize))
            found = true;
        colliders = Query(center, radius, queries);
    }
    return FirstCandidate(colliders, holeSize);
}

Collider* ObstacleTargetSearch::Find(const Vector3& center, float holeSize, std::vector<Collider*>& colliders,
                                     int* queries) {
    colliders.clear();
    SwallowableIndex* index = SwallowableIndex::Ensure();
    if (!index)
        return nullptr;
    // Ends the search early when even the smallest indexed object is too large for this hole.
    if (index->SmallestSize() >= holeSize)
        return nullptr;
    // No sphere can hold a candidate closer than its box, nor miss one whose box it wholly holds.
    float nearest = std::numeric_limits<float>::infinity();
    float farthest = 0.0f;
    // Entries whose collider is gone or disabled are passed over, so they do not widen the range
    // of radii.
    for (const SwallowableIndex::Entry& e : index->Entries()) {
        Collider* collider = e.collider->Get();
        if (e.size >= holeSize || !collider || !collider->IsActiveAndEnabled())
            continue;
        nearest = std::min(nearest, DistanceToBox(center, e.bounds));
        farthest = std::max(farthest, DistanceToFarCorner(center, e.bounds));
    }
    // Still infinite means that no entry qualified.
    if (nearest == std::numeric_limits<float>::infinity())
        return nullptr;
    // With nearest 7.4 and farthest 12.2 the probes run from floor(6.4) = 6 to ceil(13.2) = 14. If
    // everything lies too far out, `first` exceeds `last` and no probe runs.
    int first = std::max(1, static_cast<int>(std::floor(nearest - DISTANCE_SLACK)));
    int last = std::min(MAX_RADIUS, static_cast<int>(std::ceil(farthest + DISTANCE_SLACK)));
    // The probing spheres only ask whether they hold a candidate, so they look at candidates alone:
    // no shape test against the ground's large meshes and whatever else is near. The answer's
    // sphere is then queried in full, as the search's result is the whole query.
    const ColliderFilter candidate = [holeSize](const Collider* c) { return IsCandidate(c, holeSize); };
    // Keeps its storage between calls, with a separate buffer for each thread.
    static thread_local std::vector<Collider*> probe;
    for (int radius = first; radius <= last; ++radius) {
        if (queries)
            ++*queries;
        Physics::OverlapSphere(center, static_cast<float>(radius), probe, Physics::ALL_LAYERS, candidate);
        if (probe.empty())
            continue;
        // One unit larger, capped at MAX_RADIUS, to match the sphere GrowingSphere ends on.
        colliders = Query(center, std::min(radius + 1, MAX_RADIUS), queries);
        return FirstCandidate(colliders, holeSize);
    }
    return nullptr;
}
