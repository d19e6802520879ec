#include "course/putting_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nf {
namespace {

TEST(PuttRules, AReleaseFiresOnlyALongEnoughArrowOfAnAimOlderThan100Ms) {
    const struct {
        bool visible, aiming;
        double length, now, start;
        bool fires;
    } cases[] = {
        {true, true, 50, 133, 0, true},     // four frames after the aim began
        {true, true, 50, 100, 0, false},    // three frames: not yet
        {true, true, 50, 100.1, 0, true},
        {true, true, 7, 1000, 0, false},    // the shortest arrow does not count
        {true, true, 7.01, 1000, 0, true},
        {false, true, 50, 1000, 0, false},  // the arrow hidden (a finger in the margin)
        {true, false, 50, 1000, 0, false},  // no aim this frame
        {true, true, 0, 1000, 0, false},    // a press and a release on the ball
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PuttFires({c.visible, c.aiming, c.length, c.now, c.start}), c.fires)
            << c.length << " after " << c.now - c.start << " ms";
    }
}

TEST(PuttRules, BigBallsAreSoftenedAndSmallOnesNotStrengthened) {
    const struct {
        double size, divisor;
    } cases[] = {{1, 1}, {1.5, 1.1}, {2, 1.2}, {0.5, 1}, {0.05, 1}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(PuttForceDivisor(c.size), c.divisor) << c.size;
        // A full-length arrow (power length 1) gives 12 over the divisor.
        EXPECT_NEAR(12 / PuttForceDivisor(c.size), 12 / c.divisor, 1e-12);
    }
}

TEST(PuttRules, ThePointerTakesTheBallWithinItsRadius) {
    EXPECT_EQ(HoverRadius(1), 40);
    EXPECT_EQ(HoverRadius(0.2), 32);
    EXPECT_EQ(HoverRadius(0.1), 31);
    EXPECT_EQ(HoverRadius(2.55), 55);
}

}  // namespace
}  // namespace nf
