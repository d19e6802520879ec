#include <gtest/gtest.h>

#include <tuple>

#include "coursecode/course0_zones_cloudcity.h"
#include "coursecode/square_zones.h"
#include "enums/play.h"

namespace nf {
namespace {

class CloudCityZones : public ZoneTest {};

TEST_F(CloudCityZones, AFallingBallIsDrawnBackToTheTower) {
    const struct {
        double x, y, radius;
        bool ground;
        double xforce, yforce;
    } cases[] = {
        {-63 + 445, 115, 430, false, -0.04, 0},  // 15 beyond the radius: half the pull
        {-63 + 600, 115, 430, false, -0.08, 0},  // 30 and more beyond: the whole pull
        {-63, 115 - 300, 430, false, 0, 0},      // inside the radius
        {-63 + 600, 115, 430, true, 0, 0},       // over a floor
        {-63, 115 + 3, 0, false, 0, -0.008},
    };
    for (const auto& k : cases) {
        Place(k.x, k.y, 4, 50);
        ball.cgroundzone = k.ground;
        PullToCentre(course, ball, -63, 115, k.radius);
        EXPECT_NEAR(ball.xforce, k.xforce, 1e-12) << k.x << "," << k.y;
        EXPECT_NEAR(ball.yforce, k.yforce, 1e-12) << k.x << "," << k.y;
    }
    for (const auto& [collision, vapourise, xv, gone] :
         {std::tuple{1, false, 0.8, 0}, {1, true, 0.0, 1}, {2, true, 1.0, 0}}) {
        Place(300, 115, 4, 50);
        ball.cgroundzone = false;
        ball.xv = 1;
        ball.collision = collision;
        course.vapourised = 0;
        PullToCentre(course, ball, -63, 115, 300, vapourise);
        if (!gone) {  // a vanished ball is the course's to put back
            EXPECT_DOUBLE_EQ(ball.xv, xv) << collision << vapourise;
        }
        EXPECT_EQ(course.vapourised, gone) << collision << vapourise;
    }
}

TEST_F(CloudCityZones, EachHoleRaisesItsStagesWhereTheBallGoes) {
    AddSquareZone(course, 9, "activate01", 300, 300);
    AddSquareZone(course, 5, "activate02", 300, 300);
    AddSquareZone(course, 4, "jumpback01", 300, 300);
    const struct {
        int city, floor;
        double above;
        int mode, from, to;
    } cases[] = {
        {1, 9, 0, Mode::inplay, 0, 1},     // the top of the tower
        {1, 5, 0, Mode::inplay, 1, 2},     // dropped into the middle
        {1, 5, 0, Mode::inplay, 0, 0},     // in order only
        {1, 1, 0, Mode::inplay, 2, 3},     // down on the bottom floor
        {1, 1, 40, Mode::inplay, 2, 2},    // still falling onto it
        {0, 5, 0, Mode::inplay, 5, 6},     // out of the memorial below floor 6
        {0, 6, 0, Mode::inplay, 5, 5},
        {0, 6, -0.1, Mode::inplay, 5, 5},  // rolling on floor 6 a hair under its ground is still on it
        {2, 4, 0, Mode::resting, 1, 0},    // every rest starts the lift again
        {2, 4, 0, Mode::inplay, 1, 2},     // jumping back from the third magnet
    };
    for (const auto& k : cases) {
        course.g_state.fill(0);
        course.g_state[0] = k.from;
        course.mode = k.mode;
        course.vapourised = 0;
        Place(300, 300, k.floor, k.above);
        if (k.above > 0) ball.cgroundzone = true;
        Course0CloudCityZones(course, ball, k.city);
        EXPECT_EQ(course.g_state[0], k.to) << "city " << k.city << " floor " << k.floor << " from " << k.from;
    }
    // The jump back vanishes the ball: it was not meant to land there.
    EXPECT_EQ(course.vapourised, 1);
}

}  // namespace
}  // namespace nf
