#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Geometry and small helpers shared by the framework. Angles are degrees; the plane of the 2D turns
// is xy.
class MathUtils {
public:
    // A random text of `passwordLength` characters; with `strongPassword` some are punctuation,
    // always the first.
    static std::string PasswordGenerator(int passwordLength, bool strongPassword);
    // SHA-256 of the text as UTF-16 little-endian code units, in 64 lower-case hex digits.
    static std::string getHashSha256(std::string_view utf8Text);

    // Moves the element at oldIndex to newIndex; those between shift by one towards oldIndex.
    template <class T> static void ShiftElement(std::vector<T>& array, int oldIndex, int newIndex) {
        if (oldIndex == newIndex)
            return;
        T moved = std::move(array[oldIndex]);
        int step = newIndex > oldIndex ? 1 : -1;
        for (int i = oldIndex; i != newIndex; i += step)
            array[i] = std::move(array[i + step]);
        array[newIndex] = std::move(moved);
    }

    // The largest value, never below 0.
    static float Max(const std::vector<float>& values);
    static Vector3 Angle(const Vector3& from, const Vector3& to, float offset);
    static int Clamp(int value, int min, int max);
    static int RoundValue(float value, int numZero);
    static Vector3 GetPointDistanceFromObject(float distance, const Vector3& direction, const Vector3& fromPoint);
    static Vector3 GetDirectionFromAngle(const Vector3& vectorP, float angle, const Vector3& positionStart);
    static Vector3 GetDirectionFromAngle_2(const Vector3& vectorP, float angle, const Vector3& positionStart);
    static Vector3 GetDirectionFromAngle_3(const Vector3& vectorP, float angle, const Vector3& positionStart);
    static Vector2 GetPointCut(const Vector2& u_d1, const Vector2& pointIn_d1, const Vector2& u_d2,
                               const Vector2& pointIn_d2);
    static bool LineLineIntersection(Vector3& intersection, const Vector3& linePoint1, const Vector3& lineVec1,
                                     const Vector3& linePoint2, const Vector3& lineVec2);
    static Vector3 RotateAround(const Vector3& p1, const Vector3& pivotPoint, const Vector3& axis, float angle);

    static constexpr float PI = 3.1415927f;
    static constexpr float RAD_TO_DEG = 57.29578f;
};
