/*
 * Checks that a seed fixes the whole sequence of draws, that draws lie from 0 up to but not
 * including 1, and that below() covers its range. The seeds are fixed, so a result does not vary
 * between runs.
 */
#include "runtime/app/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rt {
namespace {

std::vector<double> draws(std::uint64_t seed, int n) {
    Random r(seed);
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(r.next());
    return out;
}

TEST(Random, EachSeedRepeatsItsOwnDrawsWithinRange) {
    const std::uint64_t seeds[] = {0, 1, 7, 42, 0x9E3779B97F4A7C15ull, 18446744073709551615ull};
    for (const std::uint64_t seed : seeds) {
        SCOPED_TRACE(seed);
        const std::vector<double> first = draws(seed, 1000);
        EXPECT_EQ(draws(seed, 1000), first);
        // For the largest seed the addition wraps to 0, which is still a different seed.
        EXPECT_NE(draws(seed + 1, 1000), first);
        EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](double v) { return v >= 0 && v < 1; }));
        EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.99);
        EXPECT_LT(*std::min_element(first.begin(), first.end()), 0.01);

        Random r(seed);
        std::vector<int> faces(6, 0);
        for (int i = 0; i < 6000; ++i) {
            const int k = r.below(6);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, 6);
            ++faces[static_cast<std::size_t>(k)];
        }
        // 6000 rolls over six faces average 1000 each, so 800 leaves room for chance.
        for (const int count : faces) EXPECT_GT(count, 800) << "every face turns up";
        // A limit of zero or less has no valid result below it, and gives 0.
        EXPECT_EQ(r.below(0), 0);
        EXPECT_EQ(r.below(-3), 0);
    }
}

}  // namespace
}  // namespace rt
