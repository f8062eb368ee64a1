/*
 * Turns control points into a table of world positions and cumulative lengths, then answers
 * distance queries by finding the table segment around a distance and interpolating linearly
 * inside it. The public queries call Rebuild first, which measures again only after MarkChanged or
 * a new transform version; the private helpers rely on that having happened. The table is mutable,
 * so even a const query may write to the object.
 */
#include "engine/path/SplinePath.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
// Centripetal Catmull-Rom: through p1 and p2, with knots spaced by the square root of the chord
// lengths, so the curve never loops or overshoots however unevenly the points are spaced.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    auto knot = [](float from, const Vector3& a, const Vector3& b) {
        // The floor keeps knots at least 0.01 apart, so coincident points cannot make mix divide
        // by zero.
        return from + std::sqrt(std::max(glm::length(b - a), 1e-4f));
    };
    float t0 = 0.0f, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
    // Maps t from 0..1 onto the knots of p1 and p2, so t = 0 gives p1 and t = 1 gives p2.
    float u = t1 + (t2 - t1) * t;
    auto mix = [u](const Vector3& a, const Vector3& b, float ta, float tb) {
        return ((tb - u) * a + (u - ta) * b) / (tb - ta);
    };
    Vector3 a1 = mix(p0, p1, t0, t1), a2 = mix(p1, p2, t1, t2), a3 = mix(p2, p3, t2, t3);
    Vector3 b1 = mix(a1, a2, t0, t2), b2 = mix(a2, a3, t1, t3);
    return mix(b1, b2, t1, t2);
}
} // namespace

Vector3 SplinePath::Evaluate(int span, float t) const {
    int n = static_cast<int>(points.size());
    // The outer spans need neighbours beyond the list. On a loop of 4 points, index -1 becomes (-1
    // + 4) % 4 = 3; the added n is needed because % keeps the minus sign.
    auto at = [&](int i) {
        if (closed)
            return points[static_cast<size_t>(((i % n) + n) % n)];
        // Past an open end the path carries straight on, mirrored.
        if (i < 0)
            return n > 1 ? 2.0f * points[0] - points[1] : points[0];
        if (i >= n)
            return n > 1 ? 2.0f * points[static_cast<size_t>(n - 1)] - points[static_cast<size_t>(n - 2)]
                         : points[static_cast<size_t>(n - 1)];
        return points[static_cast<size_t>(i)];
    };
    return CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t);
}

void SplinePath::Rebuild() const {
    uint64_t version = GetTransform() ? GetTransform()->GetVersion() : 0;
    if (!dirty && builtFor == version)
        return;
    dirty = false;
    builtFor = version;
    lengths.clear();
    samples.clear();
    int n = static_cast<int>(points.size());
    if (n == 0)
        return;
    // A loop has one more span, from the last point back to the first. A single open point has
    // none, leaving one sample and length 0.
    int spans = closed ? n : n - 1;
    const Transform* t = GetTransform();
    auto world = [&](const Vector3& p) { return t ? t->TransformPoint(p) : p; };
    samples.push_back(world(points.front()));
    lengths.push_back(0.0f);
    for (int s = 0; s < spans; s++)
        for (int k = 1; k <= SAMPLES_PER_SPAN; k++) {
            // Moved to world space before measuring, so the object's scale counts in the lengths.
            Vector3 p = world(Evaluate(s, static_cast<float>(k) / SAMPLES_PER_SPAN));
            // Must come before the new sample is pushed, while samples.back() is still the
            // previous one.
            lengths.push_back(lengths.back() + glm::length(p - samples.back()));
            samples.push_back(p);
        }
}

float SplinePath::GetLength() const {
    Rebuild();
    return lengths.empty() ? 0.0f : lengths.back();
}

float SplinePath::Wrap(float distance) const {
    Rebuild();
    return WrapBuilt(distance);
}

float SplinePath::WrapBuilt(float distance) const {
    float length = lengths.empty() ? 0.0f : lengths.back();
    if (length <= 0.0f)
        return 0.0f;
    if (closed) {
        if (distance >= 0.0f && distance < length)
            return distance; // what fmod gives, without its cost: a follower is nearly always there
        // fmod keeps the sign: on a loop of length 10, 23 gives 3, while -3 stays -3 and becomes
        // 7.
        float d = std::fmod(distance, length);
        return d < 0.0f ? d + length : d;
    }
    return std::clamp(distance, 0.0f, length);
}

size_t SplinePath::Locate(float d, Cursor& cursor) const {
    // The first entry past `d` (kept within the table), as a binary search would find it: tried next
    // to the last answer first, since a follower moves on by less than a sample a frame.
    size_t last = lengths.size() - 1;
    // The first and last segments are open-ended, so a distance equal to the full length still
    // lands in the last one.
    auto holds = [&](size_t i) { return (i == 1 || lengths[i - 1] <= d) && (i == last || lengths[i] > d); };
    // The cursor may date from a longer table, before a rebuild, so it is brought into range
    // before use.
    size_t i = std::clamp<size_t>(cursor.sample, 1, last);
    for (int probe = 0; probe < 4 && !holds(i); probe++)
        i = lengths[i] <= d ? std::min(i + 1, last) : std::max<size_t>(i - 1, 1);
    if (!holds(i)) {
        // Reached after a jump of more than a few samples. At the full length upper_bound returns
        // the end, which the clamp turns into the last entry.
        i = static_cast<size_t>(std::upper_bound(lengths.begin(), lengths.end(), d) - lengths.begin());
        i = std::clamp<size_t>(i, 1, last);
    }
    cursor.sample = i;
    return i;
}

Vector3 SplinePath::PointAt(float distance, Cursor& cursor) const {
    if (samples.empty())
        return GetTransform() ? GetTransform()->GetPosition() : Vector3{0.0f};
    // Locate needs two entries to form a segment.
    if (samples.size() == 1)
        return samples.front();
    float d = WrapBuilt(distance);
    size_t i = Locate(d, cursor);
    float span = lengths[i] - lengths[i - 1];
    float f = span > 0.0f ? (d - lengths[i - 1]) / span : 0.0f;
    return samples[i - 1] + (samples[i] - samples[i - 1]) * f;
}

Vector3 SplinePath::DirectionAt(float distance, Cursor& cursor) const {
    float length = lengths.empty() ? 0.0f : lengths.back();
    if (length <= 0.0f)
        return Vec3::forward;
    // A short chord around the point; at the ends of an open path, the chord inside it.
    float step = std::min(0.25f, length * 0.01f);
    float a = distance - step, b = distance + step;
    if (!closed) {
        // Shifts the chord instead of shortening it: at distance 10 of 10, a = 9.8 and b = 10. On
        // a loop PointAt wraps both ends instead.
        a = std::clamp(a, 0.0f, length - 2.0f * step);
        b = a + 2.0f * step;
    }
    Vector3 chord = PointAt(b, cursor) - PointAt(a, cursor);
    float l = glm::length(chord);
    return l > 1e-6f ? chord / l : Vec3::forward;
}

Quaternion SplinePath::FacingAlong(const Vector3& forward) {
    Vector3 flat{forward.x, 0.0f, forward.z};
    // A nearly vertical direction has no usable heading, so another reference vector is passed.
    if (glm::length(flat) < 1e-4f)
        return Quat::LookRotation(forward, Vec3::forward);
    return Quat::LookRotation(forward);
}

Vector3 SplinePath::GetPointAtDistance(float distance, Cursor& cursor) const {
    Rebuild();
    return PointAt(distance, cursor);
}

Quaternion SplinePath::GetRotationAtDistance(float distance, Cursor& cursor) const {
    Rebuild();
    return FacingAlong(DirectionAt(distance, cursor));
}

Vector3 SplinePath::GetPointAtDistance(float distance) const {
    Cursor cursor;
    return GetPointAtDistance(distance, cursor);
}

Vector3 SplinePath::GetDirectionAtDistance(float distance) const {
    // DirectionAt reads the table's length directly, so the table must be current first.
    Rebuild();
    Cursor cursor;
    return DirectionAt(distance, cursor);
}

Quaternion SplinePath::GetRotationAtDistance(float distance) const {
    Cursor cursor;
    return GetRotationAtDistance(distance, cursor);
}
