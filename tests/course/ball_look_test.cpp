#include "course/ball_look.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

TEST(BallLook, TheShadowFadesWithHeightAndIsGoneOverNoFloor) {
    const struct {
        double z, ground;
        bool floor;
        double alpha;
    } cases[] = {
        {100, 100, true, 1},
        {120.8333333, 100, true, 0.5},
        {141, 100, true, 0.016},
        {142, 100, true, 0},   // 42 above: none
        {400, 100, true, 0},   // never negative
        {95, 100, true, 1},    // sunk into the ground: never above 1
        {100, 100, false, 0},  // over no floor
    };
    for (const auto& c : cases) EXPECT_NEAR(ShadowAlpha(c.z, c.ground, c.floor), c.alpha, 1e-6) << c.z;
}

TEST(BallLook, TheShadowSitsOnTheGroundBelowTheBall) {
    const GreenProjection p = GreenProjection::turnedBy(38, 0.48, 0.3);
    // A ball above floor 2 at model (100, 0): the ground point's y, lifted by the floor only.
    const rt::Point s = ShadowPoint(p, 10, 42, 100, 0, 200);
    EXPECT_DOUBLE_EQ(s.x, 42);
    EXPECT_NEAR(s.y, 29.5517 - 60 + 10, 1e-3);
}

TEST(BallLook, TheSilhouetteFadesInOverEightFramesToAtMostThirtyPercentAndOutOverFive) {
    double alpha = 0;
    for (int i = 0; i < 7; ++i) alpha = SilhouetteAlpha(alpha, true);
    EXPECT_NEAR(alpha, 0.28, 1e-12);
    alpha = SilhouetteAlpha(alpha, true);
    EXPECT_DOUBLE_EQ(alpha, 0.3);
    alpha = SilhouetteAlpha(alpha, true);
    EXPECT_DOUBLE_EQ(alpha, 0.3);
    for (int i = 0; i < 4; ++i) alpha = SilhouetteAlpha(alpha, false);
    EXPECT_GT(alpha, 0);
    alpha = SilhouetteAlpha(alpha, false);
    EXPECT_NEAR(alpha, 0, 1e-12);
    EXPECT_EQ(SilhouetteAlpha(0, false), 0);
}

}  // namespace
}  // namespace nf
