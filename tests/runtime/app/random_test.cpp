#include "runtime/app/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

std::vector<double> draws(std::uint64_t seed, int n) {
    Random r(seed);
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(r.next());
    return out;
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    EXPECT_EQ(draws(42, 100), draws(42, 100));
    EXPECT_NE(draws(42, 100), draws(43, 100));
}

TEST(Random, DrawsStayInRange) {
    Random r(7);
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 6000; ++i) {
        const double x = r.next();
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 1);
        const int k = r.below(6);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 6);
        ++seen[k];
    }
    for (int count : seen) EXPECT_GT(count, 800) << "every face turns up";
    EXPECT_EQ(r.below(0), 0);
    EXPECT_EQ(r.below(-3), 0);
}

}  // namespace
}  // namespace rt
