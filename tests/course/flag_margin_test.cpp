#include "course/flag_margin.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

TEST(FlagMargin, AMarkerPastAnEdgeSlidesBackAlongTheLineFromTheBall) {
    // A 2436-wide screen: bounds x in [-1138, 1138], y in [-482, 482].
    const struct {
        rt::Point marker, ball, at;
        bool moved;
    } cases[] = {
        {{100, 50}, {0, 0}, {100, 50}, false},
        {{-2000, 0}, {0, 100}, {-1138, 43.1}, true},  // behind the ball, off the left
        {{2000, 100}, {0, 100}, {1138, 100}, true},
        {{0, -1000}, {0, 0}, {0, -482}, true},
        {{-1000, 1000}, {0, 0}, {-482, 482}, true},     // off the bottom only
        {{-3000, -3000}, {0, 0}, {-482, -482}, true},   // off a corner: the y test sees the moved y
        {{-2000, 10}, {-2000, 0}, {-1138, 10}, true},   // level with the ball: no division by zero
    };
    for (const auto& c : cases) {
        const MarginResult r = KeepToMargin(c.marker, c.ball, 1218);
        EXPECT_NEAR(r.position.x, c.at.x, 1e-9) << c.marker.x << "," << c.marker.y;
        EXPECT_NEAR(r.position.y, c.at.y, 1e-9) << c.marker.x << "," << c.marker.y;
        EXPECT_EQ(r.moved, c.moved);
    }
}

TEST(FlagMargin, ThreeDigitHolesUseTheLongTab) {
    EXPECT_EQ(FlagFrameForHole(1), 1);
    EXPECT_EQ(FlagFrameForHole(99), 1);
    EXPECT_EQ(FlagFrameForHole(100), 2);
}

}  // namespace
}  // namespace nf
