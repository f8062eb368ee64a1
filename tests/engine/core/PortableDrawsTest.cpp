#include "engine/core/PortableDraws.h"

#include <gtest/gtest.h>

// The towns are laid out from fixed seeds through these draws; the page's standard library maps
// generator bits differently from the desktop's, so the draws are the game's own, and they must give
// exactly what the desktop's library gave, or every layout (and every report) would move.
TEST(PortableDraws, TheyDrawWhatTheDesktopLibraryDrewFromTheSameBits) {
    for (unsigned seed : {1u, 7u, 20261223u}) {
        for (int n : {1, 2, 3, 7, 10, 100, 1000, 65537, 1 << 30, 2147483647}) {
            std::mt19937 ours(seed), theirs(seed);
            for (int i = 0; i < 2000; i++) {
                int got = PortableDraws::Below(ours, n);
                ASSERT_EQ(got, std::uniform_int_distribution<int>(0, n - 1)(theirs)) << seed << " " << n << " " << i;
                ASSERT_GE(got, 0);
                ASSERT_LT(got, n);
            }
            EXPECT_EQ(ours(), theirs()) << "as many generator draws used: " << n;
        }
        std::mt19937 ours(seed), theirs(seed);
        for (int i = 0; i < 20000; i++) {
            float a = -40.0f + static_cast<float>(i % 7), b = a + 0.5f + static_cast<float>(i % 13);
            float got = PortableDraws::Uniform(ours, a, b);
            ASSERT_EQ(got, std::uniform_real_distribution<float>(a, b)(theirs)) << seed << " " << i;
        }
    }
}

// A draw whose bits round up to 2^32 in float stays below 1, as the range promises.
TEST(PortableDraws, TheTopDrawStaysBelowOne) {
    struct Top {
        using result_type = uint32_t;
        static constexpr result_type min() { return 0; }
        static constexpr result_type max() { return 0xffffffffu; }
        result_type operator()() { return 0xffffff80u + (n++ % 128); }
        uint32_t n = 0;
    } top, same;
    for (int i = 0; i < 128; i++) {
        float u = PortableDraws::Canonical(top);
        EXPECT_LT(u, 1.0f) << i;
        EXPECT_EQ(u, (std::generate_canonical<float, 24>(same))) << i;
    }
}
