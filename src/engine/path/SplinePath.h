#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

// A smooth path through control points (in the object's local space), open or closed into a loop.
// Positions and directions are found by distance along the path, measured in world units, so a
// follower moving a fixed distance per second moves at constant speed however the points are spaced.
class SplinePath : public Component {
public:
    std::vector<Vector3> points;
    bool closed = false;

    // Call after editing `points` or `closed`.
    void MarkChanged() { dirty = true; }
    float GetLength() const;
    // The point and the unit direction of travel at `distance` from the start: a closed path wraps
    // round, an open one holds at its ends.
    Vector3 GetPointAtDistance(float distance) const;
    Vector3 GetDirectionAtDistance(float distance) const;
    // Facing the direction of travel, upright.
    Quaternion GetRotationAtDistance(float distance) const;
    // `distance` brought within the path: wrapped for a loop, clamped otherwise.
    float Wrap(float distance) const;

    // Where the last answer lay along the table, for a follower asking a little further on every
    // frame: the next answer is found next to it instead of by a search. The answers are the same.
    struct Cursor {
        size_t sample = 1;
    };
    Vector3 GetPointAtDistance(float distance, Cursor& cursor) const;
    Quaternion GetRotationAtDistance(float distance, Cursor& cursor) const;

private:
    static constexpr int SAMPLES_PER_SPAN = 24;
    void Rebuild() const;
    Vector3 Evaluate(int span, float t) const; // local space
    float WrapBuilt(float distance) const;     // Wrap, after Rebuild
    // After Rebuild: the table entry whose segment holds `d` (already wrapped), starting at `cursor`.
    size_t Locate(float d, Cursor& cursor) const;
    Vector3 PointAt(float distance, Cursor& cursor) const;
    Vector3 DirectionAt(float distance, Cursor& cursor) const;
    static Quaternion FacingAlong(const Vector3& forward);

    mutable bool dirty = true;
    mutable uint64_t builtFor = 0;        // the transform version the table was measured in
    mutable std::vector<float> lengths;   // cumulative world length at each sample
    mutable std::vector<Vector3> samples; // world positions at each sample
};
