#pragma once

#include "engine/core/Math.h"

#include <vector>

class Collider;

// The hunt's target search around a hole's ground position. Its answer is the first swallowable
// collider, in query order, of the sphere query one unit larger than the first sphere of radius
// 1, 2, 3 ... (up to MAX_RADIUS) that holds a swallowable collider.
class ObstacleTargetSearch {
public:
    static constexpr int MAX_RADIUS = 1000;
    static constexpr const char* OBSTACLE_TAG = "Obstacle";
    // Colliders may report a touch a little before their box does (contact margins), and walking
    // objects move during the frame: the index's distances are trusted only this far.
    static constexpr float DISTANCE_SLACK = 1.0f;

    // Tagged "Obstacle" and carrying an Obstacle smaller than the hole.
    static bool IsCandidate(const Collider* collider, float holeSize);

    // Grows the sphere one unit per query, as many as a thousand queries when nothing is near.
    // `colliders` receives the last query's result.
    static Collider* GrowingSphere(const Vector3& center, float holeSize, std::vector<Collider*>& colliders,
                                   int* queries = nullptr);

    // The same answer with a few queries: the level's obstacle index says where the nearest
    // candidate can first appear, and that nothing is small enough (then no query runs at all and
    // `colliders` is left empty).
    static Collider* Find(const Vector3& center, float holeSize, std::vector<Collider*>& colliders,
                          int* queries = nullptr);
};
