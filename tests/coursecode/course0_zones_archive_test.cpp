#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "coursecode/course0_zones.h"
#include "coursecode/course0_zones_archive.h"
#include "enums/play.h"
#include "physics/ball_manager.h"
#include "coursecode/square_zones.h"

namespace nf {
namespace {

TEST(ArchiveZones, OnlyASlowPropellerBallIsDampened) {
    const struct {
        int mode;
        double xv, yv, nxv, nyv;
    } cases[] = {
        {BMode::propellor, 0.6, 0.6, 0.594, 0.594},  // speed 0.85: slowed
        {BMode::propellor, 0.6, 0.8, 0.6, 0.8},      // speed 1: flies on
        {BMode::propellor, -2, 0, -2, 0},
        {BMode::normal, 0.3, 0.1, 0.3, 0.1},         // a rolling ball keeps its speed
        {BMode::candle, 0.3, 0.1, 0.3, 0.1},
    };
    for (const auto& k : cases) {
        BallManager ball;
        ball.ball_mode = k.mode;
        ball.xv = k.xv;
        ball.yv = k.yv;
        DampenWhenSlowFly(ball, 0.99);
        EXPECT_DOUBLE_EQ(ball.xv, k.nxv) << k.mode << " " << k.xv << "," << k.yv;
        EXPECT_DOUBLE_EQ(ball.yv, k.nyv) << k.mode << " " << k.xv << "," << k.yv;
    }
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

// The zone greens with a grid of seventeen "activate" squares on floors 4, 6 and 8, 120 apart.
class ArchiveGrid : public ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        for (const int floor : {4, 6, 8})
            for (int n = 1; n <= 17; ++n) AddSquareZone(course, floor, "activate" + std::to_string(n), X(n), 0);
    }
    static double X(int n) { return n * 120 - 1000; }
    // One floor pass with the ball flying over chunk n of `floor`.
    void Over(int archive, int floor, int n) {
        Place(X(n), 0, floor, 300);
        Course0ArchiveZones(course, ball, archive);
    }
};

TEST_F(ArchiveGrid, EachGridStepsItsChunksOnePassAtATime) {
    const struct {
        int archive, stage, floor, chunk, from, to;
    } cases[] = {
        {0, 0, 8, 5, 0, 1},   {0, 0, 8, 13, 0, 1},  {0, 0, 8, 14, 0, 0},  // the last chunk salvages itself
        {1, 0, 8, 17, 0, 1},  {1, 0, 4, 3, 0, 0},                         // only the grid's own floor
        {2, 0, 4, 3, 0, 1},   {2, 0, 6, 3, 0, 0},   {2, 1, 6, 3, 1, 2},
        {2, 1, 6, 4, 0, 0},                                               // a chunk missed on the grid before
        {2, 2, 8, 8, 2, 3},   {2, 2, 8, 9, 2, 2},   {2, 2, 4, 8, 2, 2},
    };
    for (const auto& k : cases) {
        course.g_state.fill(0);
        course.g_state[0] = k.stage;
        course.g_state[static_cast<size_t>(k.chunk)] = k.from;
        Over(k.archive, k.floor, k.chunk);
        EXPECT_EQ(course.g_state[static_cast<size_t>(k.chunk)], k.to)
            << "archive " << k.archive << " stage " << k.stage << " floor " << k.floor << " chunk " << k.chunk;
        EXPECT_EQ(course.g_state[0], k.stage);  // the stage is the machinery's to raise
    }
}

TEST_F(ArchiveGrid, TheKeepsZoneScriptPlaysTheArchiveRowsOnItsArchiveHoles) {
    Course0_Zones script;
    for (const auto& [hole, raised] : {std::pair{15, 1}, {16, 1}, {17, 0}, {14, 0}}) {
        course.g_state.fill(0);
        course.current_hole = hole;
        Place(X(5), 0, 8, 300);
        ball.pottable = false;  // the grid holds the ball
        script.FrameZones(course, ball);
        EXPECT_EQ(course.g_state[5], raised) << hole;  // the third archive starts on floor 4
    }
}

}  // namespace
}  // namespace nf
