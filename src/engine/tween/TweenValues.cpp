/*
 * Turns a record's settings into start and end values and writes the value in between to its
 * target. CaptureTweenStart has to run first: it reads the current value and resolves relative,
 * From and shortest-path settings into a fixed pair. ApplyTweenValue then only blends that pair at
 * the progress it is given and writes by kind. Rotations use the quaternion pair, the other value
 * kinds the Vector4 pair, and sequences have no value of their own.
 */
#include "engine/tween/TweenValues.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenRecord.h"

#include <cmath>
#include <utility>

namespace {

Vector4 FromVector3(const Vector3& v) {
    return Vector4(v, 0.0f);
}

// Exact at both ends: p = 0 gives start, p = 1 gives end.
Vector4 Mix(const Vector4& start, const Vector4& end, float p) {
    return start * (1.0f - p) + end * p;
}

// Result lies above -180 and up to 180. From 350 to 10 the difference is -340, which becomes 20;
// an exact half turn comes out as +180.
float ShortestDelta(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d <= -180.0f)
        d += 360.0f;
    return d;
}

// Height share of the hops at progress p: `count` parabolas, each 1 at its top and 0 at its ends.
float Hop(float p, int count) {
    if (count <= 0 || p <= 0.0f || p >= 1.0f)
        return 0.0f;
    // With two hops, p = 0.25 gives x = 0.5 and the full height 1; p = 0.5 gives x = 1, so f = 0
    // and the target is back on the ground line.
    float x = p * static_cast<float>(count);
    float f = x - std::floor(x);
    return 4.0f * f * (1.0f - f);
}

// The record must already have its transform or floatTarget set for the kinds that use one. A
// missing getter reads as zero.
Vector4 ReadCurrent(const TweenRecord& r) {
    switch (r.kind) {
    case TweenKind::Position:
    case TweenKind::Jump:
        return FromVector3(r.transform->GetPosition());
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
        return FromVector3(r.transform->GetLocalPosition());
    case TweenKind::Scale:
        return FromVector3(r.transform->GetLocalScale());
    case TweenKind::Euler:
        return FromVector3(r.transform->GetEulerAngles());
    case TweenKind::LocalEuler:
        return FromVector3(r.transform->GetLocalEulerAngles());
    case TweenKind::FloatPointer:
        return Vector4(*r.floatTarget, 0.0f, 0.0f, 0.0f);
    case TweenKind::Value:
    case TweenKind::Alpha:
        return r.getter ? r.getter() : Vector4(0.0f);
    case TweenKind::Rotation:
    case TweenKind::LocalRotation:
    case TweenKind::Sequence:
        break;
    }
    return Vector4(0.0f);
}

// Bit 0 is x, bit 1 y, bit 2 z. Axes outside the mask keep their current value, so tweens on
// different axes of one transform do not overwrite each other.
void WriteMasked(Vector3 current, const Vector4& v, uint8_t mask, Vector3& out) {
    for (int i = 0; i < 3; i++)
        if (mask & (1u << i))
            current[i] = v[i];
    out = current;
}

} // namespace

void CaptureTweenStart(TweenRecord& r) {
    r.captured = true;
    if (r.kind == TweenKind::Sequence)
        return;
    if (r.kind == TweenKind::Rotation || r.kind == TweenKind::LocalRotation) {
        Quaternion current =
            r.kind == TweenKind::Rotation ? r.transform->GetRotation() : r.transform->GetLocalRotation();
        Quaternion given = r.endRotation;
        r.startRotation = current;
        // The given rotation is multiplied on the right, so a relative turn is about the object's
        // own axes.
        r.endRotation = r.relative ? current * given : given;
        if (r.from)
            std::swap(r.startRotation, r.endRotation);
        return;
    }
    Vector4 current = ReadCurrent(r);
    Vector4 given = r.endValue;
    r.startValue = current;
    // Relative wins over the shortest-path case, so a relative turn of 720 degrees keeps both full
    // turns.
    if (r.relative) {
        r.endValue = current + given;
    } else if ((r.kind == TweenKind::Euler || r.kind == TweenKind::LocalEuler) && r.rotateMode == RotateMode::Fast) {
        // The end may leave the 0 to 360 range: from 350 to a given 10 it becomes 370, so the
        // blend moves 20 degrees forward.
        r.endValue = current;
        for (int i = 0; i < 3; i++)
            r.endValue[i] = current[i] + ShortestDelta(current[i], given[i]);
    } else {
        r.endValue = given;
    }
    // Swapped last, once relative is resolved: current 2 with a relative 3 runs from 5 back to 2.
    if (r.from)
        std::swap(r.startValue, r.endValue);
}

void ApplyTweenValue(TweenRecord& r, float p, int loopOffset) {
    if (r.kind == TweenKind::Rotation || r.kind == TweenKind::LocalRotation) {
        // Both ends are returned exactly, and progress beyond them is held there. Rotations also
        // return before loopOffset is used.
        Quaternion q = p >= 1.0f   ? r.endRotation
                       : p <= 0.0f ? r.startRotation
                                   : glm::normalize(glm::slerp(r.startRotation, r.endRotation, p));
        if (r.kind == TweenKind::Rotation)
            r.transform->SetRotation(q);
        else
            r.transform->SetLocalRotation(q);
        return;
    }
    Vector4 v = Mix(r.startValue, r.endValue, p);
    // From 0 to 10 with offset 2, p = 0.5 gives 5 + 20 = 25.
    if (loopOffset != 0)
        v += (r.endValue - r.startValue) * static_cast<float>(loopOffset);
    Vector3 out;
    switch (r.kind) {
    case TweenKind::Position:
        WriteMasked(r.transform->GetPosition(), v, r.axisMask, out);
        r.transform->SetPosition(out);
        break;
    case TweenKind::LocalPosition:
        WriteMasked(r.transform->GetLocalPosition(), v, r.axisMask, out);
        r.transform->SetLocalPosition(out);
        break;
    case TweenKind::Jump:
    case TweenKind::LocalJump: {
        Vector3 at(v);
        at.y += r.jumpHeight * Hop(p, r.jumpCount);
        if (r.kind == TweenKind::Jump)
            r.transform->SetPosition(at);
        else
            r.transform->SetLocalPosition(at);
        break;
    }
    case TweenKind::Scale:
        r.transform->SetLocalScale(Vector3(v));
        break;
    case TweenKind::Euler:
        r.transform->SetEulerAngles(Vector3(v));
        break;
    case TweenKind::LocalEuler:
        r.transform->SetLocalEulerAngles(Vector3(v));
        break;
    case TweenKind::FloatPointer:
        *r.floatTarget = v.x;
        break;
    case TweenKind::Value:
        if (r.setter)
            r.setter(v);
        break;
    case TweenKind::Alpha:
        // The colour is read afresh on each write, so red, green and blue keep changes made
        // elsewhere during the fade.
        if (r.getter && r.setter) {
            Vector4 colour = r.getter();
            colour.w = v.w;
            r.setter(colour);
        }
        break;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation:
    case TweenKind::Sequence:
        break;
    }
}
