/*
 * Checks EvaluateEase from several sides: exact ends and clamping, known points of the curves, the
 * symmetry between the In, Out and InOut forms of a family, and the overshoot carried by an
 * EaseShape. The tests share the list of eases but no changing state, so they can run in any
 * order. Failure messages print an ease as its enum number.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

// Linear plus ten families of three, 31 in all. The list is kept by hand, so an ease added to the
// enum is not checked at its ends until it is added here too.
const std::vector<Ease> ALL_EASES = {
    Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce};

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : ALL_EASES) {
        // The comparison is exact on purpose. A bare formula can miss the end: 2^(10(t - 1)),
        // which fits the InExpo value tested below, gives about 0.001 at t = 0, not 0.
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f) << static_cast<int>(e);
        // Outside the range it clamps, so late or early frames never overshoot the ends.
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f) << static_cast<int>(e);
    }
}

TEST(TweenEase, KnownValuesOfTheFamilies) {
    const float sqrtHalf = std::sqrt(0.5f);
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Most values follow from the power curves: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625. InBack
    // at 0.5 comes to about -0.088, below the start. OutBounce at 0.5 is on the second arc, 7.5625
    // * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625. For OutElastic the sine is 0.5, which makes
    // 1.015625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - sqrtHalf},
        {Ease::OutSine, 0.5f, sqrtHalf},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        // Back with the classic overshoot 1.70158: dips below 0 / rises above 1 halfway.
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {Ease::OutBack, 0.5f, 1.0f - 2.70158f * 0.125f + 1.70158f * 0.25f},
        // Bounce: the first landing at t = 1 / 2.75, then the second arc.
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        // Elastic, period 0.3 and amplitude 1: 2^-5 * sin(0.425 * 2pi / 0.3) + 1.
        {Ease::OutElastic, 0.5f, 1.0f + 0.03125f * std::sin(0.425f * 2.0f * std::numbers::pi_v<float> / 0.3f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(TweenEase, OutMirrorsInAndInOutIsSymmetric) {
    struct Family {
        Ease in, out, inOut;
    };
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},          {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},       {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},       {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},          {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const Family& f : families) {
        for (float t : {0.1f, 0.25f, 0.4f, 0.7f, 0.9f}) {
            // Out is In turned half round: for the quadratic at t = 0.25, 1 - 0.75^2 = 0.4375.
            EXPECT_NEAR(EvaluateEase(f.out, t), 1.0f - EvaluateEase(f.in, 1.0f - t), 1e-4f) << static_cast<int>(f.out);
            // InOut has to be symmetric about the point (0.5, 0.5): InOutQuad gives 0.125 at 0.25
            // and so 0.875 at 0.75.
            EXPECT_NEAR(EvaluateEase(f.inOut, t), 1.0f - EvaluateEase(f.inOut, 1.0f - t), 1e-4f)
                << static_cast<int>(f.inOut);
            // The first half of InOut is the In ease at double speed, halved (Back uses a larger
            // overshoot for its in-out form).
            if (t <= 0.5f && f.in != Ease::InBack) {
                // Reached for t = 0.1, 0.25 and 0.4; InOutQuad at 0.25 is InQuad at 0.5, halved,
                // which is 0.125. The second half needs no check of its own, as the symmetry above
                // ties it to the first.
                EXPECT_NEAR(EvaluateEase(f.inOut, t), EvaluateEase(f.in, 2.0f * t) / 2.0f, 1e-4f)
                    << static_cast<int>(f.inOut);
            }
        }
    }
}

TEST(TweenEase, BackOvershootIsAdjustable) {
    EaseShape gentle{.ease = Ease::OutBack, .overshoot = 0.5f};
    EaseShape strong{.ease = Ease::OutBack, .overshoot = 3.0f};
    float peakGentle = 0.0f, peakStrong = 0.0f;
    // The ends are left out and the curve is sampled in steps of 0.01. With the OutBack formula
    // used above, overshoot 0.5 peaks at about 1.008 near t = 0.78 and overshoot 3 at 1.25 at t =
    // 0.5, so the gap of 0.1 asked for below leaves ample room.
    for (int i = 1; i < 100; i++) {
        peakGentle = std::max(peakGentle, EvaluateEase(gentle, i / 100.0f));
        peakStrong = std::max(peakStrong, EvaluateEase(strong, i / 100.0f));
    }
    EXPECT_GT(peakGentle, 1.0f);
    EXPECT_GT(peakStrong, peakGentle + 0.1f);
}

} // namespace
