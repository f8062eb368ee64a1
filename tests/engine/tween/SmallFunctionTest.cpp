/*
 * Checks that SmallFunction calls, stores and moves its captures correctly, whether they fit
 * inside it or not.
 */
#include "engine/tween/SmallFunction.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Both lambdas share the counter: 10 + 1 = 11, then 10 + 7 + 2 = 19.
TEST(TweenSmallFunction, SmallCapturesStayInlineAndLargeOnesStillWork) {
    int calls = 0;
    std::array<char, 200> big{};
    big[199] = 7;
    SmallFunction<int(int)> small = [&calls](int x) { return x + ++calls; };
    SmallFunction<int(int)> large = [big, &calls](int x) { return x + big[199] + ++calls; };
    EXPECT_TRUE(small.IsInline());
    EXPECT_FALSE(large.IsInline());
    EXPECT_EQ(small(10), 11);
    EXPECT_EQ(large(10), 19);
}

TEST(TweenSmallFunction, MovingCarriesTheCaptureAndDestroysItOnce) {
    auto token = std::make_shared<std::string>("kept");
    std::weak_ptr<std::string> watch = token;
    {
        SmallFunction<std::string()> a = [token] { return *token; };
        // From here the capture is the sole owner, so watch expires exactly when the last stored
        // copy is destroyed, even with a and b still in scope.
        token.reset();
        SmallFunction<std::string()> b = std::move(a);
        EXPECT_FALSE(a);
        EXPECT_EQ(b(), "kept");
        SmallFunction<std::string()> c;
        c = std::move(b);
        EXPECT_EQ(c(), "kept");
        EXPECT_FALSE(watch.expired());
        c.Reset();
        EXPECT_TRUE(watch.expired());
    }
}

} // namespace
