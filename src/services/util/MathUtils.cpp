/*
 * Gathers number, angle and line helpers with a password generator and a text hash; no state is
 * kept between calls. Apart from the angles RightAngleDirection answers, the direction turns share
 * one method: step from s along p, step sideways by the tangent of the angle through
 * GetPointDistanceFromObject, and return the unit vector from s to the point reached.
 */
#include "services/util/MathUtils.h"

#include "services/util/SeededRandom.h"
#include "services/util/Sha256.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace {
// Leaves out the lower-case l and the capital I.
constexpr std::string_view PLAIN_SET = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view SPECIAL_SET = "!#$%&'()*+,-./:;<=>?@[\\]_";
constexpr float SMALL = 1e-5f;

// Vectors no longer than SMALL give zero, which avoids dividing by a length near 0.
Vector3 NormalizedOrZero(const Vector3& v) {
    float length = glm::length(v);
    return length > SMALL ? v / length : Vector3{0.0f};
}

// Appends the UTF-16 little-endian code units of one code point.
void PutUnit(std::string& out, uint32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

// Decodes UTF-8 and writes two bytes per UTF-16 unit. A byte that starts no sequence, or one cut
// off by the end of the text, becomes U+FFFD and advances by one byte, so the loop always moves
// on.
std::string ToUtf16Le(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < text.size()) {
            cp = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < text.size()) {
            cp = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < text.size()) {
            cp = ((c & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) | (text[i + 3] & 0x3F);
            len = 4;
        }
        i += len;
        if (cp >= 0x10000) {
            // Code points above 16 bits become a surrogate pair: U+1F600 leaves 0xF600, whose
            // upper bits give 0xD83D and lower ten bits 0xDE00.
            cp -= 0x10000;
            PutUnit(out, 0xD800 + (cp >> 10));
            PutUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            PutUnit(out, cp);
        }
    }
    return out;
}
} // namespace

std::string MathUtils::PasswordGenerator(int passwordLength, bool strongPassword) {
    std::random_device device;
    auto platform = [&device](int minInclusive, int maxExclusive) {
        // The distribution includes both ends, hence the minus 1 for an exclusive maximum.
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(device);
    };
    SeededRandom seeded(platform(1, 2147483647));
    std::string out;
    for (int i = 0; i < passwordLength; i++) {
        bool special = false;
        // A draw from an empty range stays at its lower end, as the platform's own does.
        if (strongPassword)
            special = i % (passwordLength > 3 ? platform(3, passwordLength) : 3) == 0;
        std::string_view set = special ? SPECIAL_SET : PLAIN_SET;
        out.push_back(set[seeded.Next(0, static_cast<int>(set.size()))]);
    }
    return out;
}

// Hashes the UTF-16 bytes, so "a" is hashed as 61 00 and the digest differs from that of its UTF-8
// form.
std::string MathUtils::getHashSha256(std::string_view utf8Text) {
    return Sha256Hex(ToUtf16Le(utf8Text));
}

// The search starts at 0, so an empty or all-negative list gives 0.
float MathUtils::Max(const std::vector<float>& values) {
    float best = 0.0f;
    for (float v : values)
        if (v > best)
            best = v;
    return best;
}

// Only z is filled, in degrees: from (0,0) to (0,5) is 90 plus the offset. Equal points give the
// offset alone, and the sum is not wrapped.
Vector3 MathUtils::Angle(const Vector3& from, const Vector3& to, float offset) {
    return {0.0f, 0.0f, std::atan2(to.y - from.y, to.x - from.x) * RAD_TO_DEG + offset};
}

int MathUtils::Clamp(int value, int min, int max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

// Replaces the last numZero digits by zeros: 1234.5 with 2 becomes 1234, then 12, then 1200. The
// division truncates toward zero, so -1234.5 floors to -1235 and gives -1200.
int MathUtils::RoundValue(float value, int numZero) {
    int v = static_cast<int>(std::floor(value));
    if (numZero <= 0)
        return v;
    for (int i = 0; i < numZero; i++)
        v /= 10;
    for (int i = 0; i < numZero; i++)
        v *= 10;
    return v;
}

// Adds the whole direction and then distance - 1 unit steps, so the point lies exactly `distance`
// away only for a unit direction. A direction of length 3 with distance 2 moves 4.
Vector3 MathUtils::GetPointDistanceFromObject(float distance, const Vector3& direction, const Vector3& fromPoint) {
    return fromPoint + direction + (distance - 1.0f) * NormalizedOrZero(direction);
}

namespace {
// The right angles both direction turns answer exactly, without the tangent.
bool RightAngleDirection(const Vector3& p, float angle, Vector3& out) {
    float a = std::sqrt(p.x * p.x + p.y * p.y);
    // The quarter turn is clockwise and gives a unit vector: (0,1) becomes (1,0). Angles 0 and 180
    // keep p's own length instead.
    if (angle == 90.0f)
        out = a > SMALL ? Vector3{p.y / a, -p.x / a, 0.0f} : Vector3{0.0f};
    else if (angle == 0.0f)
        out = p;
    else if (angle == 180.0f)
        out = -p;
    else if (angle == 360.0f)
        out = a > SMALL ? Vector3{-p.y / a, p.x / a, 0.0f} : Vector3{0.0f};
    else
        return false;
    return true;
}
} // namespace

// Turns clockwise for a unit p: (1,0) at 45 has tangent 1, reaches (1,-1) from s and gives about
// (0.71,-0.71). The sign of the angle is dropped, so -45 gives the same.
Vector3 MathUtils::GetDirectionFromAngle(const Vector3& p, float angle, const Vector3& s) {
    if (Vector3 exact; RightAngleDirection(p, angle, exact))
        return exact;
    if (angle > 360.0f)
        angle -= 360.0f;
    float t = std::tan(std::fabs(angle) * PI / 180.0f);
    Vector3 p1 = GetPointDistanceFromObject(1.0f, p, s);
    Vector3 p2 = GetPointDistanceFromObject(t, {p.y, -p.x, 0.0f}, p1);
    return NormalizedOrZero(p2 - s);
}

Vector3 MathUtils::GetDirectionFromAngle_2(const Vector3& p, float angle, const Vector3& s) {
    if (Vector3 exact; RightAngleDirection(p, angle, exact))
        return exact;
    if (angle > 360.0f)
        angle -= 360.0f;
    angle = std::fabs(angle);
    // The tangent repeats every 180 degrees, so the far half turn starts from -p. For (1,0) at 135
    // the base is (-1,0) and the result about (-0.71,-0.71).
    Vector3 base = angle > 90.0f && angle < 270.0f ? -p : p;
    float t = std::tan(angle * PI / 180.0f);
    Vector3 p1 = GetPointDistanceFromObject(1.0f, base, s);
    Vector3 p2 = GetPointDistanceFromObject(t, {base.y, -base.x, 0.0f}, p1);
    return NormalizedOrZero(p2 - s);
}

// Turns counter-clockwise and keeps the sign of the angle: for a unit p, (1,0) at 45 gives about
// (0.71,0.71), and -45 turns the other way.
Vector3 MathUtils::GetDirectionFromAngle_3(const Vector3& p, float angle, const Vector3& s) {
    Vector3 p1 = GetPointDistanceFromObject(1.0f, p, s);
    Vector2 d{p1.x - s.x, p1.y - s.y};
    float t = std::tan(angle * PI / 180.0f);
    Vector3 p2 = GetPointDistanceFromObject(glm::length(d) * t, {-d.y, d.x, 0.0f}, p1);
    return NormalizedOrZero(p2 - s);
}

// Crosses two endless lines, each given by a direction u and a point p, using Cramer's rule.
// Directions (1,0) through (0,2) and (0,1) through (3,0) give a = 1, c1 = -2, c2 = 3 and the point
// (3,2). Parallel lines give (0,0), which looks the same as a crossing at the origin.
Vector2 MathUtils::GetPointCut(const Vector2& u1, const Vector2& p1, const Vector2& u2, const Vector2& p2) {
    float a = u1.x * u2.y - u1.y * u2.x;
    if (a == 0.0f)
        return {0.0f, 0.0f};
    float c1 = u1.y * p1.x - u1.x * p1.y;
    float c2 = u2.y * p2.x - u2.x * p2.y;
    return {(u1.x * c2 - u2.x * c1) / a, (u1.y * c2 - u2.y * c1) / a};
}

bool MathUtils::LineLineIntersection(Vector3& intersection, const Vector3& linePoint1, const Vector3& lineVec1,
                                     const Vector3& linePoint2, const Vector3& lineVec2) {
    Vector3 w = linePoint2 - linePoint1;
    Vector3 c = glm::cross(lineVec1, lineVec2);
    float cc = glm::dot(c, c);
    // The first test requires the lines to share a plane, the second that they are not parallel.
    // Both limits are absolute, so they depend on the lengths of the direction vectors.
    if (std::fabs(glm::dot(w, c)) < 0.0001f && cc > 0.0001f) {
        // `s` counts lengths of lineVec1 and may be negative or above 1, so the lines are treated
        // as endless, not as segments.
        float s = glm::dot(glm::cross(w, lineVec2), c) / cc;
        intersection = linePoint1 + s * lineVec1;
        return true;
    }
    intersection = Vector3{0.0f};
    return false;
}

Vector3 MathUtils::RotateAround(const Vector3& p1, const Vector3& pivotPoint, const Vector3& axis, float angle) {
    // Rotates the offset from the pivot and adds the pivot back, so a point on the pivot stays
    // there.
    return pivotPoint + Quat::AngleAxis(angle, axis) * (p1 - pivotPoint);
}
