/*
 * Converts each supported value type to and from one Vector4, so that a single record layout and
 * setter signature serve them all. Pack fills unused components with zero and Unpack ignores them.
 */
#pragma once

#include "engine/core/Math.h"

#include <concepts>

// The value types a generic tween can drive, packed into the Vector4 that tween records store.
template <class T> struct TweenValueTraits;

template <> struct TweenValueTraits<float> {
    static Vector4 Pack(float v) { return Vector4(v, 0.0f, 0.0f, 0.0f); }
    static float Unpack(const Vector4& v) { return v.x; }
};
template <> struct TweenValueTraits<Vector2> {
    static Vector4 Pack(const Vector2& v) { return Vector4(v, 0.0f, 0.0f); }
    static Vector2 Unpack(const Vector4& v) { return Vector2(v); }
};
template <> struct TweenValueTraits<Vector3> {
    static Vector4 Pack(const Vector3& v) { return Vector4(v, 0.0f); }
    static Vector3 Unpack(const Vector4& v) { return Vector3(v); }
};
template <> struct TweenValueTraits<Vector4> {
    static Vector4 Pack(const Vector4& v) { return v; }
    static Vector4 Unpack(const Vector4& v) { return v; }
};

// Holds just for types with a TweenValueTraits specialization whose Pack and Unpack return exactly
// these types; the primary template has no definition, so other types fail the constraint.
template <class T>
concept TweenableValue = requires(const T& value, const Vector4& packed) {
    { TweenValueTraits<T>::Pack(value) } -> std::same_as<Vector4>;
    { TweenValueTraits<T>::Unpack(packed) } -> std::same_as<T>;
};
