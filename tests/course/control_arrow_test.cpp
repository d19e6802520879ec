#include "course/control_arrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "physics/ball_manager.h"
#include "runtime/art/art_library.h"
#include "shell/shell_fixture.h"

namespace nf {
namespace {

// An arrow with the parts the drawing moves, and a ball of size 1 at the origin.
class Arrow : public ::testing::Test {
protected:
    Arrow() {
        scope.library().loadText(R"({"symbols": [
            {"name": "Part", "kind": "clip"},
            {"name": "Stick", "kind": "clip", "totalFrames": 200},
            {"name": "Tip", "kind": "clip", "children": [{"symbol": "Part", "name": "Afull"},
                {"symbol": "Stick", "name": "Astick"}, {"symbol": "Part", "name": "Apoint"},
                {"symbol": "Part", "name": "excessline"}]},
            {"name": "Arrow", "kind": "clip", "children": [{"symbol": "Part", "name": "finetune"},
                {"symbol": "Tip", "name": "Atip"}]}
        ]})", "arrow.json");
        arrow = std::make_shared<ControlArrow>();
        view.green_zoom = 2;  // ball adjust B = 1
    }
    ~Arrow() override { ResetSharedState(); }

    void Pull(double x, double y, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            arrow->Update(view, x, y, 0.48, ball, std::cos(-38 * std::numbers::pi / 180),
                          std::sin(-38 * std::numbers::pi / 180));
    }
    rt::DisplayObject& part(const char* path) { return *arrow->arrow01->descendantNamed(path); }

    rt::ScopedArtLibrary scope;
    std::shared_ptr<ControlArrow> arrow;
    ArrowContext view;
    BallManager ball;
};

TEST_F(Arrow, TheDeadZoneAroundTheBallIsTakenOffThePullAlongItsOwnDirection) {
    const struct {
        double x, y;
        int deadZone;
        double ratio, length;
    } cases[] = {
        {20, 0, 5, 1, 15},                            // across the screen: 5 units
        {0, 20, 3, 0.69282032302755, 37.33654},        // down it: the squash shrinks the zone to 3
        {4, 0, 5, 1, 0},                              // inside the zone: no arrow
        {155, 0, 5, 1, 100},                          // beyond full length: capped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Pull(c.x, c.y);
        EXPECT_EQ(arrow->finDistMin, c.deadZone);
        EXPECT_NEAR(arrow->ratio, c.ratio, 1e-9);
        EXPECT_NEAR(arrow->arrowlen_targ, c.length, 1e-4);
        EXPECT_NEAR(std::hypot(arrow->xpower, arrow->ypower), c.length / 100, 1e-6);
    }
}

TEST_F(Arrow, AZeroPullIsNoAimNotANaN) {
    // A small ball has no dead zone (0 units), so a zero pull would divide zero by zero.
    ball.size = 0.1;
    Pull(0, 0, 3);
    EXPECT_EQ(arrow->finDistMin, 0);
    EXPECT_EQ(arrow->ratio, 1);
    EXPECT_EQ(arrow->xpower, 0);
    EXPECT_EQ(arrow->ypower, 0);
    EXPECT_EQ(arrow->arrowlen_targ, 0);
    EXPECT_FALSE(std::isnan(arrow->arot));
    EXPECT_FALSE(part("Atip").visible());
}

TEST_F(Arrow, TheShotLeavesOppositeTheDragAsSeenOnScreen) {
    // A pull straight down the screen aims up it: the arrow turns toward 180 the short way, and
    // with the arrow drawn toward the finger the ball does not cover it; the markers run ahead.
    std::array<std::shared_ptr<rt::Clip>, 5> markers;
    for (auto& m : markers) m = std::make_shared<rt::Clip>();
    view.markers = markers;
    Pull(0, 60, 12);
    EXPECT_DOUBLE_EQ(arrow->arot_targ, 180);
    EXPECT_NEAR(std::abs(arrow->arot), 180, 0.1);
    EXPECT_FALSE(arrow->masked);
    // Projected onto the screen (x' = x cos 38 - y sin 38 ..., up the screen is negative y).
    const double angle = 38 * std::numbers::pi / 180;
    const double screenX = arrow->xpower * std::cos(angle) - arrow->ypower * std::sin(angle);
    const double screenY = arrow->xpower * std::sin(angle) + arrow->ypower * std::cos(angle);
    EXPECT_NEAR(screenX, 0, 1e-12);
    EXPECT_LT(screenY, 0);
    EXPECT_TRUE(markers[0]->visible());
    EXPECT_LT(markers[0]->number("yp") * std::cos(angle) + markers[0]->number("xp") * std::sin(angle), 0);

    // Up the screen the arrow reaches behind the ball, which covers it.
    Pull(0, -60, 12);
    EXPECT_TRUE(arrow->masked);
    view.arrowbehind = false;
    Pull(0, -60);
    EXPECT_FALSE(arrow->masked);
    EXPECT_FALSE(markers[0]->visible());
}

TEST_F(Arrow, TurningPastTheBackGoesThroughHalfTurnNotBackThroughZero) {
    arrow->arot = 170;
    arrow->arot_targ = -170;
    // A pull whose ground direction is -170 degrees (down and a little left on screen).
    const double a = -170 * std::numbers::pi / 180;
    const double gx = std::sin(a) * 50, gy = std::cos(a) * 50;
    const double flatx = gx, flaty = -gy * 0.48;
    const double s = std::sqrt(flatx * flatx + flaty * flaty / 0.48);
    Pull(flatx / s * (s + 5), flaty / s * (s + 5));
    EXPECT_DOUBLE_EQ(arrow->arot_targ, -170);
    EXPECT_DOUBLE_EQ(arrow->arot, 180);
    Pull(flatx / s * (s + 5), flaty / s * (s + 5));
    EXPECT_DOUBLE_EQ(arrow->arot, -175);
}

TEST_F(Arrow, AnOverPullDrawsAFadingLineBeyondTheFullArrow) {
    Pull(155, 0);  // ground length 150
    EXPECT_DOUBLE_EQ(arrow->dis_3D, 150);
    EXPECT_TRUE(part("Atip.excessline").visible());
    EXPECT_NEAR(part("Atip.excessline").alpha(), 0.15, 1e-9);
    EXPECT_NEAR(part("Atip.excessline").y(), part("Atip.Astick").y() - 108, 1e-9);
    Pull(50, 0);
    EXPECT_FALSE(part("Atip.excessline").visible());
}

TEST_F(Arrow, TheStickDeadZoneEdgeMapsJustAboveTheShortestArrow) {
    view.stickcontrol = true;
    const struct {
        double x, y, length;
    } cases[] = {
        {0.11, 0, 0},                // ground length 12.65: inside the stick's dead zone
        {13.0 / 115, 0, 7.446809},   // its edge, 13: (13 - 6) / 0.94
        {0.13, 0, 9.521277},         // the least deflection that aims: 14.95
        {0, -1, 100},                // full deflection 115.96, capped
    };
    for (const auto& c : cases) {
        view.finethumb_x = c.x;
        view.finethumb_y = c.y;
        Pull(0, 0);
        EXPECT_NEAR(arrow->arrowlen_targ, c.length, 1e-4) << c.x;
    }
    EXPECT_NEAR(arrow->dis_3D, 115.957446808, 1e-6);
}

}  // namespace
}  // namespace nf
