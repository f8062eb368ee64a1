#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"

#include <cstdint>
#include <memory>
#include <string>

class dtPathCorridor;

// Moves its object over a navigation mesh: SetDestination plans a path to the point of the mesh nearest
// to the destination, and every frame the agent walks the path at `speed`, sliding along the mesh's
// edges, so it never leaves the mesh. A destination off the mesh, a missing mesh or a failed path
// logs an error line and leaves the agent standing where it is.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float acceleration = 8.0f;   // units per second squared; 0 or less reaches `speed` at once
    float angularSpeed = 120.0f; // degrees per second the object turns towards its motion
    float stoppingDistance = 0.0f;
    bool autoBraking = true; // slow down on the last stretch instead of stopping dead
    bool updateRotation = true;
    float baseOffset = 0.0f; // height of the object's origin above the mesh
    bool isStopped = false;  // holds the agent on its path; clearing it resumes
    // How far from the mesh a destination may lie and still be moved onto it.
    Vector3 destinationExtents{8.0f, 30.0f, 8.0f};
    // How far from the mesh the object may stand and still be put on it.
    Vector3 placementExtents{1.0f, 2.0f, 1.0f};

    bool SetDestination(const Vector3& target);
    void ResetPath();
    // Puts the agent at the mesh point nearest to `position` (the only way it jumps).
    bool Warp(const Vector3& position);

    bool HasPath() const { return hasPath; }
    bool IsOnNavMesh() const;
    NavPathStatus GetPathStatus() const { return hasPath ? pathStatus : NavPathStatus::Invalid; }
    Vector3 GetDestination() const { return destination; }
    Vector3 GetVelocity() const { return velocity; }
    // Length of what is left of the path; 0 without one.
    float GetRemainingDistance() const;

    void OnEnable() override;
    void OnDisable() override;

    // One movement step of `deltaTime` seconds; the navigation system calls it every frame.
    void Tick(float deltaTime);

private:
    bool EnsurePlaced();
    bool PlaceAt(const Vector3& position);
    void Replan();
    void WritePose(const Vector3& position, const Vector3& motion, float deltaTime);
    // The ways a placement or a destination can fail; one standing failure is reported once, even
    // while its point moves (a target falling away under the mesh), until the agent succeeds again.
    enum class Failure { None, NoMesh, PositionOff, DestinationOff, NoPath };
    // True (and the failure noted) when this failure is new and its line should be logged.
    bool Reports(Failure kind);
    void Succeeded() { lastFailure = Failure::None; }
    std::string Label() const;

    std::shared_ptr<NavMesh> mesh;
    std::unique_ptr<dtPathCorridor> corridor;
    bool placed = false;
    bool hasPath = false;
    NavPathStatus pathStatus = NavPathStatus::Invalid;
    Vector3 destination{0.0f};
    Vector3 velocity{0.0f};
    float currentSpeed = 0.0f;
    uint64_t writtenVersion = 0;
    Failure lastFailure = Failure::None;
};
