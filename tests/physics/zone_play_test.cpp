// Zones in play: the ball moved by the physics frame, with a zone script calling the zones.

#include <gtest/gtest.h>

#include <functional>

#include "coursecode/course_zones_base.h"
#include "physics/ball_physics.h"
#include "physics/collision_border.h"
#include "physics/zone_fixture.h"
#include "physics/zones_events.h"
#include "physics/zones_height.h"

namespace nf {
namespace {

// A zone script whose floor pass is a function of the test's, counting the passes.
class ScriptedZones : public Course_ZonesBase {
public:
    explicit ScriptedZones(std::function<void(PlayField&, BallManager&)> pass) : pass_(std::move(pass)) {}
    void FrameZones(PlayField& course, BallManager& ball) override {
        ++passes;
        pass_(course, ball);
    }
    int passes = 0;

private:
    std::function<void(PlayField&, BallManager&)> pass_;
};

class ZonePlay : public ZoneTest {
protected:
    void Putt() {
        course.mode = Mode::inplay;
        course.stopwatch_inplay = course.stopwatch_hit = course.sessionTime();
        ball.hitball = 0;
    }
    void RunFrame(ScriptedZones& zones) {
        ++course.sessionFrame;
        ++course.shellframe;
        Ball_Physics(course, ball, walls, zones);
    }
    CollisionBorder walls;
};

TEST_F(ZonePlay, ABallRollsUpARampOntoTheNextFloor) {
    // Floor 1's ramp rises 100 from y = 100 to y = 0; floor 2, whose ground reaches over the ramp
    // but no further, holds it again as a dip of 100 the other way round, so the surface is the
    // same seen from either floor: 200 − y high along the ramp.
    ScriptedZones zones([](PlayField& c, BallManager& b) {
        Zones::ramp(c, b, 1, "ramp1", 100);
        Zones::ramp(c, b, 2, "ramp1", -100);
    });
    course.sessionFrame = 30;
    Place(0, 99);
    ball.yv = -9;
    Putt();
    int firstOnFloor2 = 0;
    for (int frame = 1; frame <= 40 && course.mode == Mode::inplay; ++frame) {
        RunFrame(zones);
        if (ball.cfloor == 2 && firstOnFloor2 == 0) {
            firstOnFloor2 = frame;
            // Handed on at 55, still on the ramp's surface.
            EXPECT_LT(ball.yp, 45);
            EXPECT_NEAR(ball.zp, 200 - ball.yp, 3);
        }
        if (firstOnFloor2 > 0) {
            EXPECT_EQ(ball.cfloor, 2) << frame;  // never drops back
        }
    }
    EXPECT_GT(firstOnFloor2, 0);
    EXPECT_LT(ball.yp, 0);  // over the top and onto floor 2's ground
    EXPECT_NEAR(ball.zp, 200, 0.5);
}

TEST_F(ZonePlay, AResizerChangesTheSubStepsOfTheFrame) {
    ScriptedZones zones([](PlayField& c, BallManager& b) { Zones::resize(c, b, 1, "size1", 0.2); });
    course.sessionFrame = 30;
    Place(-100, 100);
    Putt();
    const struct {
        int frame;
        int passes;  // sub-steps of that frame
    } expected[] = {{1, 4}, {30, 20}};
    int frame = 0;
    for (const auto& e : expected) {
        int passes = 0;
        while (frame < e.frame) {
            zones.passes = 0;
            RunFrame(zones);
            ++frame;
            passes = zones.passes;
        }
        EXPECT_EQ(passes, e.passes) << e.frame;
    }
    EXPECT_DOUBLE_EQ(ball.size, 0.2);
    EXPECT_EQ(ball.its_adjust, 10);
}

}  // namespace
}  // namespace nf
