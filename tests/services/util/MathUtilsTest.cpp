/*
 * Pins the results of the MathUtils helpers for rounding, limits, list shifting, line crossing and
 * turning in space. Each case is a direct call with a hand-checkable answer, and vectors from the
 * turning functions are compared with a tolerance because trigonometry leaves small float errors.
 */
#include "services/util/MathUtils.h"

#include <gtest/gtest.h>

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(MathUtils, RoundValueFloorsThenTruncatesTowardsZero) {
    EXPECT_EQ(MathUtils::RoundValue(57.9f, 1), 50);
    // The floor gives -58, and cutting the last digit towards zero then gives -50, not -60.
    EXPECT_EQ(MathUtils::RoundValue(-57.5f, 1), -50);
    EXPECT_EQ(MathUtils::RoundValue(57.9f, 0), 57);
    EXPECT_EQ(MathUtils::RoundValue(1234.5f, 2), 1200);
    EXPECT_EQ(MathUtils::RoundValue(-0.5f, -1), -1);
}

TEST(MathUtils, MaxStartsFromZeroAndClampBoundsBothEnds) {
    EXPECT_EQ(MathUtils::Max({-3.0f, -1.0f}), 0.0f);
    EXPECT_EQ(MathUtils::Max({}), 0.0f);
    EXPECT_EQ(MathUtils::Max({2.0f, 7.5f, 3.0f}), 7.5f);
    EXPECT_EQ(MathUtils::Clamp(-4, 0, 10), 0);
    EXPECT_EQ(MathUtils::Clamp(14, 0, 10), 10);
    EXPECT_EQ(MathUtils::Clamp(4, 0, 10), 4);
}

TEST(MathUtils, ShiftElementMovesOneElementAndSlidesTheOthers) {
    std::vector<char> a{'A', 'B', 'C', 'D'};
    MathUtils::ShiftElement(a, 0, 2);
    // A is taken out, B and C slide one place left, and A lands at index 2; D lies outside the
    // range and stays.
    EXPECT_EQ(a, (std::vector<char>{'B', 'C', 'A', 'D'}));
    std::vector<char> b{'A', 'B', 'C', 'D'};
    MathUtils::ShiftElement(b, 3, 1);
    EXPECT_EQ(b, (std::vector<char>{'A', 'D', 'B', 'C'}));
    std::vector<char> c{'A', 'B'};
    MathUtils::ShiftElement(c, 1, 1);
    EXPECT_EQ(c, (std::vector<char>{'A', 'B'}));
}

TEST(MathUtils, LinesMeetWhereTheyCrossAndParallelOrSkewLinesGiveZero) {
    // Each line is a direction followed by a point on it: the x axis meets the vertical through
    // (2, -1) at (2, 0).
    EXPECT_EQ(MathUtils::GetPointCut({1, 0}, {0, 0}, {0, 1}, {2, -1}), Vector2(2, 0));
    EXPECT_EQ(MathUtils::GetPointCut({1, 0}, {0, 0}, {2, 0}, {0, 5}), Vector2(0, 0));
    // Starting from 9 shows that a failed call overwrites the result with zero.
    Vector3 q{9.0f};
    EXPECT_FALSE(MathUtils::LineLineIntersection(q, {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}));
    EXPECT_EQ(q, Vector3(0.0f));
    EXPECT_FALSE(MathUtils::LineLineIntersection(q, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));
    // The second line starts at (3, -2, 0) and runs along y, so it meets the x axis at (3, 0, 0).
    ASSERT_TRUE(MathUtils::LineLineIntersection(q, {0, 0, 0}, {1, 0, 0}, {3, -2, 0}, {0, 1, 0}));
    ExpectNear(q, {3, 0, 0});
}

TEST(MathUtils, TurnsInThePlane) {
    // The direction to (1, 1) lies at 45 degrees, and the extra 10 makes 55 about z.
    ExpectNear(MathUtils::Angle({0, 0, 0}, {1, 1, 0}, 10.0f), {0, 0, 55});
    // 90 turns clockwise, 360 counter-clockwise; 45 lies between the start and the clockwise side.
    ExpectNear(MathUtils::GetDirectionFromAngle({0, 1, 0}, 90, {0, 0, 0}), {1, 0, 0});
    ExpectNear(MathUtils::GetDirectionFromAngle({0, 1, 0}, 360, {0, 0, 0}), {-1, 0, 0});
    ExpectNear(MathUtils::GetDirectionFromAngle({0, 1, 0}, 180, {0, 0, 0}), {0, -1, 0});
    // Each component of a unit vector at 45 degrees, about 0.7071.
    float h = std::sqrt(0.5f);
    ExpectNear(MathUtils::GetDirectionFromAngle({0, 1, 0}, 45, {5, 5, 0}), {h, h, 0});
    ExpectNear(MathUtils::GetDirectionFromAngle({0, 1, 0}, -45, {5, 5, 0}), {h, h, 0});
    // An obtuse angle turns past the perpendicular only in the second form; the first one swings back.
    ExpectNear(MathUtils::GetDirectionFromAngle_2({0, 1, 0}, 135, {0, 0, 0}), {h, -h, 0});
    ExpectNear(MathUtils::GetDirectionFromAngle({0, 1, 0}, 135, {0, 0, 0}), {-h, h, 0});
    ExpectNear(MathUtils::GetDirectionFromAngle_3({0, 1, 0}, 45, {0, 0, 0}), {-h, h, 0});
    ExpectNear(MathUtils::GetPointDistanceFromObject(3, {0, 0, 1}, {1, 1, 1}), {1, 1, 4});
    // The offset from the pivot is (1, 0, 0); a quarter turn about y makes it (0, 0, -1), and
    // adding the pivot back gives (1, 0, -1).
    ExpectNear(MathUtils::RotateAround({2, 0, 0}, {1, 0, 0}, {0, 1, 0}, 90), {1, 0, -1});
}
