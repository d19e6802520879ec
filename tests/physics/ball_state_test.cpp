/*
 * Checks the ball's state changes outside normal rolling: the reset of its working values, the
 * launch onto a hole, the stored resting and launch places, and the return after a loss. Values
 * travel between the ball and the course record, so the tests write on one side and read on the
 * other. Heights are absolute, with floor n based at n * 100. A resting place has to be stored
 * before a loss can bring the ball back to it.
 */
#include "physics/ball_manager.h"

#include <gtest/gtest.h>

#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/menus.h"
#include "physics/play_field_fixture.h"

namespace nf {
namespace {

class BallStateTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Use("TestFlatGreens");
        course.courseID = CName::keep_par;
        // Hole 0 enters on floor 1 at 105 with a push; hole 1 on floor 2.
        course.holes[0].values[HParam::launchfloor] = 1;
        course.holes[0].values[HParam::launchzp] = 105;
        course.holes[0].values[HParam::launchxv] = 3;
        course.holes[0].values[HParam::launchzv] = 2;
        course.holes[1].values[HParam::launchfloor] = 2;
        course.holes[1].values[HParam::launchzp] = 200;
    }
};

TEST_F(BallStateTest, ResetBringsAFlyerJustAboveFloorTenBackToNine) {
    struct Case {
        int floor;
        double zp;
        int expectFloor;
    } cases[] = {{10, 1000.5, 9}, {10, 1001, 10}, {9, 900.2, 9}};
    for (const Case& c : cases) {
        BallManager b;
        b.cfloor = c.floor;
        b.zp = c.zp;
        b.ResetUpdateValues();
        EXPECT_EQ(b.cfloor, c.expectFloor) << c.zp;
    }
}

TEST_F(BallStateTest, ResetTakesTheHeightAboveTheSurfaceThenClearsTheSubStepValues) {
    ball.cfloor = 2;
    ball.zp = 230;
    ball.elev = 20;
    ball.xforce = 4;
    ball.fric_current = 0.3;
    ball.bounce = 0.9;
    ball.onliftID = 3;
    rt::Clip ramp;
    ball.currentramp = &ramp;
    ball.ResetUpdateValues();
    // 230 less the floor base of 200 and the elevation of 20. The height must be taken before elev
    // is cleared, or it would come out as 30.
    EXPECT_DOUBLE_EQ(ball.lelevation, 10);
    EXPECT_EQ(ball.elev, 0);
    EXPECT_EQ(ball.xforce, 0);
    EXPECT_DOUBLE_EQ(ball.fric_current, 0.02);
    EXPECT_DOUBLE_EQ(ball.bounce, 0.5);
    EXPECT_EQ(ball.onliftID, 0);
    // The ramp is handed to prevramp before currentramp is cleared, so the next sub-step can still
    // tell which ramp the ball was on.
    EXPECT_EQ(ball.prevramp, &ramp);
    EXPECT_EQ(ball.currentramp, nullptr);
    EXPECT_EQ(ball.appear, 1);
}

TEST_F(BallStateTest, HoleLaunchStartsAtTheStartPointWithTheHoleRowsVelocity) {
    ball.Defaults(course);
    EXPECT_DOUBLE_EQ(ball.xp, -150);
    EXPECT_DOUBLE_EQ(ball.yp, 0);
    EXPECT_DOUBLE_EQ(ball.zp, 105);
    EXPECT_EQ(ball.cfloor, 1);
    EXPECT_DOUBLE_EQ(ball.cfz, 100);
    EXPECT_DOUBLE_EQ(ball.xv, 3);
    EXPECT_DOUBLE_EQ(ball.zv, 2);
    // Launch snapshot and resting place are the tee.
    EXPECT_DOUBLE_EQ(ball.oxp, -150);
    EXPECT_DOUBLE_EQ(ball.ozv, 2);
    EXPECT_DOUBLE_EQ(record().real("current_xp"), -150);
    EXPECT_EQ(record().integer("current_cfloor"), 1);
    EXPECT_EQ(course.savedstates, 1);
}

TEST_F(BallStateTest, AHoleWithoutStartPointStartsAtTheOriginAndIsTraced) {
    course.ShowHole(1);
    // A leftover position, so that the 0 expected below must have been written by Defaults.
    ball.xp = 50;
    ball.Defaults(course);
    EXPECT_DOUBLE_EQ(ball.xp, 0);
    EXPECT_DOUBLE_EQ(ball.yp, 0);
    EXPECT_EQ(ball.cfloor, 2);
    ASSERT_FALSE(traces_.empty());
    EXPECT_NE(traces_.back().find("ballstart"), std::string::npos);
}

TEST_F(BallStateTest, ATripLaunchDropsOntoFloorFour) {
    course.courseID = CName::geometry;
    course.abstractmode = true;
    // The hole row still asks for floor 1, height 105 and a push of 3 along x. None of it is used
    // here: the drop starts 5 above floor 4 with upward speed only.
    ball.Defaults(course);
    EXPECT_EQ(ball.cfloor, 4);
    EXPECT_DOUBLE_EQ(ball.zp, 405);
    EXPECT_DOUBLE_EQ(ball.zv, 6);
    EXPECT_DOUBLE_EQ(ball.xv, 0);
}

TEST_F(BallStateTest, RestingStoresNoForcesAndOnlyThePuttStoresThem) {
    ball.xforce = 12;
    ball.yforce = -4;
    ball.StoreResting(course);
    EXPECT_EQ(record().real("current_xforce"), 0);
    ball.StoreHitForces(course);
    EXPECT_EQ(record().real("current_xforce"), 12);
    EXPECT_EQ(record().real("current_yforce"), -4);
    // The ball still holds 12 and -4, yet storing a rest writes zeros over them. The forces of a
    // putt therefore last in the record only if they are stored after the resting place.
    ball.StoreResting(course);
    EXPECT_EQ(record().real("current_xforce"), 0);
}

TEST_F(BallStateTest, LaunchValuesComeBackOnTheLaunchFloorWithoutElevation) {
    Place(30, 40, 3, 45);
    ball.elev = 45;
    ball.cfz = 345;
    ball.xv = 2;
    ball.StoreCurrentAsLaunchValues();
    ball.xp = 0;
    ball.cfloor = 1;
    ball.GotoLaunchValues();
    EXPECT_DOUBLE_EQ(ball.xp, 30);
    EXPECT_DOUBLE_EQ(ball.zp, 345);
    EXPECT_DOUBLE_EQ(ball.xv, 2);
    EXPECT_EQ(ball.cfloor, 3);
    // The height of 345 returns unchanged, but the surface under the ball is the bare floor again,
    // 3 * 100, because the ramp's 45 is not restored.
    EXPECT_DOUBLE_EQ(ball.cfz, 300);
    EXPECT_EQ(ball.elev, 0);
    // The last position moves along with the ball, so the next step does not see a jump from x = 0
    // to 30.
    EXPECT_DOUBLE_EQ(ball.lxp, 30);
}

TEST_F(BallStateTest, ALostBallReturnsToItsRestingPlaceStoppedAndUnpowered) {
    Place(-120, 60, 1);
    ball.StoreResting(course);
    Place(150, 150, 1, 30);
    ball.xv = 5;
    ball.heat = 0.5;
    ball.ball_mode = BMode::propellor;
    // The record holds the propeller too, so the normal mode expected below cannot simply have
    // been read back from the save.
    record().set("current_ball_mode", BMode::propellor);
    course.mode = Mode::inplay;
    course.sessionFrame = 30;
    ball.Ball_Dead(course);
    EXPECT_EQ(course.mode, Mode::dead);
    EXPECT_FALSE(course.ballvisible);
    EXPECT_DOUBLE_EQ(ball.xp, -120);
    EXPECT_DOUBLE_EQ(ball.yp, 60);
    EXPECT_DOUBLE_EQ(ball.zp, 100);
    EXPECT_EQ(ball.xv, 0);
    EXPECT_EQ(ball.heat, 0);
    EXPECT_EQ(ball.ball_mode, BMode::normal);  // the propeller closes
    EXPECT_TRUE(ball.cgroundzone);
    EXPECT_TRUE(ball.died_after_launch);  // never rested since it appeared
    EXPECT_EQ(course.stopwatch_hit, -1);
    // The loss is stamped with the session time: frame 30 at 30 frames a second is 1000 ms.
    EXPECT_DOUBLE_EQ(course.stopwatch_destroyed, 1000);
    EXPECT_EQ(record().integer("hole_died"), 1);
}

TEST_F(BallStateTest, ASavedSizeOfNothingComesBackAsAUsableBall) {
    Place(0, 0, 1);
    ball.StoreResting(course);
    for (double bad : {0.0, -1.0}) {
        // Written straight into the record after StoreResting, which would have stored the ball's
        // own usable size.
        record().set("current_size", bad);
        record().set("current_size_target", bad);
        ball.GotoPreviousResting(course);
        EXPECT_DOUBLE_EQ(ball.size, 1) << bad;
        EXPECT_GE(ball.size_target, BallManager::size_min) << bad;
    }
}

TEST_F(BallStateTest, SuddenDeathEndsTheRunOnlyWhenTheLossEndsIt) {
    course.courseID = CName::geometry;
    course.abstractmode = true;
    record().setEntry("mod", ModType::suddendeath, true);
    // The false says that this loss does not end the run: no result opens and a restart is
    // requested instead. The call below leaves the arguments at their defaults and does open the
    // final result.
    ball.Ball_Dead(course, false, true);
    EXPECT_TRUE(course.infoopened.empty());
    EXPECT_TRUE(course.autorestart);
    ball.Ball_Dead(course);
    EXPECT_EQ(course.infoopened, std::vector<int>{AbInfo::finalresult});
}

TEST_F(BallStateTest, RestartOverParResetsTheStrokeOnlyWithItsModifier) {
    course.courseID = CName::geometry;
    course.abstractmode = true;
    // One over the fixture's par of 3. The same loss is then run twice, with only the modifier
    // changed in between.
    ball.stroke = 4;
    ball.Ball_Dead(course, false, true);
    EXPECT_EQ(ball.stroke, 4);
    record().setEntry("mod", ModType::restartoverpar, true);
    ball.Ball_Dead(course, false, true);
    EXPECT_EQ(ball.stroke, 0);
    EXPECT_EQ(record().integer("current_stroke"), 0);
}

}  // namespace
}  // namespace nf
