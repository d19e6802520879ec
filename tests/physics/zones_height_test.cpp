#include "physics/zones_height.h"

#include <gtest/gtest.h>

#include "physics/zone_fixture.h"

namespace nf {
namespace {

constexpr double tol = 1e-6;

class HeightZones : public ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        course.sessionFrame = 300;  // 10000 ms
    }
    // On the surface `elev` over floor 1's base, having touched ground `agoMs` before.
    void OnSurface(double x, double y, double elev, double agoMs = 100) {
        Place(x, y, 1, elev);
        ball.lelevation = 0;
        ball.stopwatch_pOnGround = course.sessionTime() - agoMs;
    }
};

TEST_F(HeightZones, RampsRaiseTheSurfaceAndHandTheBallToTheNextFloor) {
    // ramp1: full height at (0, 0), floor level 100 along +y, 100 wide.
    const struct {
        const char* where;
        double x, y;
        int fperc;
        bool symmetry;
        bool inside;
        double elev;
        int cfloor;
    } cases[] = {
        {"halfway up", 0, 50, 100, false, true, 50, 1},
        {"near the foot", 0, 99.5, 100, false, true, 0.5, 1},
        {"past the threshold of 55", 0, 45, 100, false, true, -45, 2},
        {"beyond the foot", 0, 105, 100, false, false, 0, 1},
        {"beside it", 60, 50, 100, false, false, 0, 1},
        {"trough: its middle", 0, 50, -15, true, true, -15, 1},
        {"trough: a quarter in", 0, 25, -15, true, true, -7.5, 1},
    };
    for (const auto& c : cases) {
        OnSurface(c.x, c.y, 0);
        EXPECT_EQ(Zones::ramp(course, ball, 1, "ramp1", c.fperc, 0, c.symmetry), c.inside) << c.where;
        EXPECT_NEAR(ball.elev, c.elev, tol) << c.where;
        EXPECT_EQ(ball.cfloor, c.cfloor) << c.where;
        EXPECT_EQ(ball.currentramp, c.inside ? Clip("ramp1") : nullptr) << c.where;
    }
    // Handed on, the ball is on floor 2: no ramp takes it back down in the same sub-step, even one
    // standing there under it.
    OnSurface(0, 45, 0);
    Zones::ramp(course, ball, 1, "ramp1", 100);
    ASSERT_EQ(ball.rampup, 1);
    EXPECT_TRUE(Zones::ramp(course, ball, 2, "ramp1", -100));
    EXPECT_NEAR(ball.elev, -45, tol);
    EXPECT_EQ(ball.cfloor, 2);
}

TEST_F(HeightZones, TheHighestRaiseStandsWhicheverRampCameFirst) {
    for (const bool lowFirst : {true, false}) {
        OnSurface(0, 50, 0);
        Zones::ramp(course, ball, 1, lowFirst ? "ramp1" : "ramp2", lowFirst ? 60 : 90);
        Zones::ramp(course, ball, 1, lowFirst ? "ramp2" : "ramp1", lowFirst ? 90 : 60);
        EXPECT_NEAR(ball.elev, 45, tol) << lowFirst;
    }
    // A raise and a dip overlapping (ramp2 as a bowl of radius 100 round (0, 0), 10 deep here):
    // the later one stands when it moves the surface further its own way.
    for (const bool dipLast : {true, false}) {
        OnSurface(0, 50, 0);
        if (dipLast) Zones::ramp(course, ball, 1, "ramp1", 60);
        Zones::vortex(course, ball, 1, "ramp2", -20, 0, 0);
        if (!dipLast) Zones::ramp(course, ball, 1, "ramp1", 60);
        EXPECT_NEAR(ball.elev, dipLast ? -10 : 30, tol) << dipLast;
    }
}

TEST_F(HeightZones, ARoofHoldsTheBallAtItsHeight) {
    const struct {
        double z, zv;
        double heldZ, heldZv;
    } cases[] = {{170, 3, 160, 0}, {155, 3, 155, 3}};
    for (const auto& c : cases) {
        OnSurface(0, 50, 0);
        ball.zp = c.z;
        ball.zv = c.zv;
        Zones::ramp(course, ball, 1, "ramp1", 100, 0, false, true, 10);
        EXPECT_DOUBLE_EQ(ball.zp, c.heldZ);
        EXPECT_DOUBLE_EQ(ball.zv, c.heldZv);
    }
}

TEST_F(HeightZones, SlopesPushDownhillAndTurnAHardLandingSideways) {
    // Halfway up ramp1 (height 100) the straight push is 0.18 toward +y.
    const struct {
        const char* what;
        double z;
        double zv, yv;
        double agoMs;
        bool onBelt;
        double yforce, zdeflect;
    } cases[] = {
        {"rolling", 150, 0, 0, 100, false, 0.18, 0},
        {"on a belt", 150, 0, 0, 100, true, 0, 0},
        {"flying over it", 160, 0, 0, 100, false, 0, 0},
        {"landing at zv -9 from rest", 149, -9, 0, 400, false, 0.18 * 9 * 0.6, 2 * 0.18 * 9},
        {"landing while rolling downhill", 149, -9, 2, 400, false, 0.18 * 0.5 * 9 * 0.6, 2 * 0.18 * 2 * 9},
        {"a gentle landing", 149, -3, 0, 400, false, 0.18 * 0.6, 2 * 0.18},
        {"touched ground 100 ms ago: the plain push", 149, -9, 0, 100, false, 0.18, 0},
    };
    for (const auto& c : cases) {
        OnSurface(0, 50, 0, c.agoMs);
        ball.zp = c.z;
        ball.zv = c.zv;
        ball.yv = c.yv;
        ball.onconv = c.onBelt;
        Zones::ramp(course, ball, 1, "ramp1", 100, 0, false, false);
        EXPECT_NEAR(ball.yforce, c.yforce, tol) << c.what;
        EXPECT_NEAR(ball.xforce, 0, tol) << c.what;
        EXPECT_NEAR(ball.zdeflect, c.zdeflect, tol) << c.what;
        EXPECT_NEAR(ball.elev, 50, tol) << c.what;
    }
}

TEST_F(HeightZones, TheGuidesAndMarkersGetAFieldTheyCanSampleAnywhere) {
    OnSurface(0, 10, 0);
    Zones::ramp(course, ball, 1, "ramp1", 100);
    ASSERT_EQ(course.trajectory.size(), 1u);
    EXPECT_EQ(course.trajectory[0], (std::pair<std::string, double>{"ramp1", 100}));
    EXPECT_EQ(course.guided, std::vector<std::string>{"ramp1"});
    EXPECT_NEAR(course.lastField.atPoint(0, 75).e, 0.25, tol);  // away from the ball
    // Even a ball on another floor leaves the markers and guides their sample.
    Place(0, 10, 2);
    Zones::vortex(course, ball, 1, "bowl1", -20, 0, 0);
    EXPECT_EQ(course.trajectory.size(), 2u);
    EXPECT_NEAR(course.lastField.atPoint(-100, -100).e, 1, tol);
}

TEST_F(HeightZones, BowlsPullTowardTheirCentreAndLetTheBallSettleThere) {
    // bowl1: radius 50 round (-100, -100); a dip of 20 pulls with 0.18·20/50 = 0.072 on its slope.
    const struct {
        const char* where;
        double x;
        double xforceBefore;
        double elev, xforce, fric;
    } cases[] = {
        {"on the slope", -75, 0, -10, -0.072, 0.02},
        {"within 2 % of the centre", -99.5, 5, -19.8, 0, 0.2},
        {"within 0.1 % of the centre", -99.99, 5, -19.996, 5, 0.02},
    };
    for (const auto& c : cases) {
        OnSurface(c.x, -100, c.elev);
        ball.xforce = c.xforceBefore;
        EXPECT_TRUE(Zones::vortex(course, ball, 1, "bowl1", -20, 0, 0)) << c.where;
        EXPECT_NEAR(ball.elev, c.elev, tol) << c.where;
        EXPECT_NEAR(ball.xforce, c.xforce, tol) << c.where;
        EXPECT_NEAR(ball.fric_current, c.fric, tol) << c.where;
    }
    // A flat inner disc of 70 % of the radius; a convex mound slows a slow ball.
    OnSurface(-75, -100, 40);
    Zones::vortex(course, ball, 1, "bowl1", 40, 0, 0.7);
    EXPECT_NEAR(ball.elev, 40, tol);
    EXPECT_NEAR(ball.xforce, 0, tol);
    OnSurface(-75, -100, 17);
    ball.speed = 0.3;
    Zones::vortex(course, ball, 1, "bowl1", 20, 1, 0);
    EXPECT_NEAR(ball.elev, 20 * 0.866025, 1e-5);
    EXPECT_DOUBLE_EQ(ball.fric_current, 0.05);
}

TEST_F(HeightZones, AVortexThatLosesTheClaimSaysSoWhereARampDoesNot) {
    OnSurface(-75, -100, 0);
    ball.elev = -30;  // a deeper dip stands already
    EXPECT_FALSE(Zones::vortex(course, ball, 1, "bowl1", -20, 0, 0));
    EXPECT_DOUBLE_EQ(ball.elev, -30);
    EXPECT_EQ(ball.currentramp, Clip("bowl1"));  // marked all the same
    OnSurface(0, 50, 0);
    ball.elev = 52;
    EXPECT_TRUE(Zones::ramp(course, ball, 1, "ramp1", 100));
    EXPECT_DOUBLE_EQ(ball.elev, 52);
}

TEST_F(HeightZones, ASpiralTakesTheBallOverAGapAndHandsItOn) {
    // helix: radius 60 round (-100, 100). With fcwise -1 and fbase 90, the point 30 toward -y of
    // the centre stands at 2/3 of the full height.
    Place(-100, 70);
    ball.cgroundzone = false;
    EXPECT_TRUE(Zones::helix(course, ball, 1, "helix", 100, -1, 90));
    EXPECT_TRUE(ball.cgroundzone);
    EXPECT_EQ(ball.cfloor, 2);
    EXPECT_NEAR(ball.elev, 200.0 / 3 - 100, 1e-6);
    // A quarter turn on (the point 30 toward -x) the same spiral stands at its full height.
    Place(-130, 100, 1, 100);
    Zones::helix(course, ball, 1, "helix", 100, -1, 90);
    EXPECT_EQ(ball.cfloor, 2);
    EXPECT_NEAR(ball.elev, 0, 1e-6);
    // Far below the floor base the spiral leaves the ball alone.
    Place(-100, 70, 1, -20);
    Zones::helix(course, ball, 1, "helix", 100, -1, 90);
    EXPECT_EQ(ball.cfloor, 1);
    EXPECT_DOUBLE_EQ(ball.elev, 0);
}

TEST_F(HeightZones, CogsCarryTheBallRoundFasterTowardTheRim) {
    // cog1: radius 60 round (-100, 100), scale 0.6.
    const struct {
        double y;
        int fcwise;
        double xforce;
    } cases[] = {
        {41, 1, 0.1 * (59.0 / 60 + 0.1)},   // near the rim, above the hub: clockwise is +x
        {99, 1, 0.1 * (1.0 / 60 + 0.1)},    // by the hub
        {41, -1, -0.1 * (59.0 / 60 + 0.1)},
    };
    for (const auto& c : cases) {
        Place(-100, c.y);
        ball.cgroundzone = false;
        Zones::cog(course, ball, 1, "cog1", 1, c.fcwise);
        EXPECT_NEAR(ball.xforce, c.xforce, tol) << c.y;
        EXPECT_NEAR(ball.yforce, 0, tol) << c.y;
        EXPECT_TRUE(ball.cgroundzone);
        EXPECT_DOUBLE_EQ(ball.fric_current, 0.04);
    }
    Place(-100, 41, 1, 5);  // above the disc: carried no more
    Zones::cog(course, ball, 1, "cog1", 1);
    EXPECT_DOUBLE_EQ(ball.xforce, 0);
    // The visible twin turns with the frame counter: 2.5° per frame over the scale.
    course.shellframe = 100;
    Place(150, 150);
    Zones::cog(course, ball, 1, "cog1", 1);
    EXPECT_NEAR(Zones::GetVisClip(course, 1, "cog1")->rotation(), 416.6666667 - 360, 1e-6);
    // A cog shrunk to nothing has no turning speed to divide by: its twin stays as it was.
    Clip("cog1")->setScaleX(0);
    course.shellframe = 200;
    Zones::cog(course, ball, 1, "cog1", 1);
    EXPECT_NEAR(Zones::GetVisClip(course, 1, "cog1")->rotation(), 416.6666667 - 360, 1e-6);
}

TEST_F(HeightZones, AScienceFunnelHoldsTheBallOnItsSurfaceAndShrinksIt) {
    // worm1: radius 60 round (-100, 100), 100 deep.
    const struct {
        const char* where;
        double y;
        double elev, sizeTarget;
    } cases[] = {
        {"throat", 100, -100, BallManager::size_min},  // 0 asked, the smallest size given
        {"near the rim", 41, -0.0359, 3.4987},
    };
    for (const auto& c : cases) {
        Place(-100, c.y, 1, 5);
        ball.zv = -2;
        course.phasevoltarg = 0.5;
        Zones::wormhole(course, ball, 1, "worm1", -100, 0, false);
        EXPECT_NEAR(ball.elev, c.elev, 1e-3) << c.where;
        EXPECT_NEAR(ball.zp, 100 + ball.elev, 1e-9) << c.where;
        EXPECT_DOUBLE_EQ(ball.zv, 0) << c.where;
        EXPECT_NEAR(ball.size_target, c.sizeTarget, 1e-3) << c.where;
        EXPECT_NEAR(course.phasevoltarg, 0.6, tol) << c.where;
    }
    EXPECT_NEAR(course.phase, 1 - 0.000359, 1e-5);
}

TEST_F(HeightZones, WhirlsPushRoundTheirCentre) {
    // rot1 round (-100, 100); the ball 20 toward -y of it.
    for (const auto& [linear, xforce] : {std::pair{false, 5 * 0.1 / 20}, {true, 0.0002 * 0.1 * 20}}) {
        Place(-100, 80);
        EXPECT_TRUE(Zones::rotary(course, ball, 1, "rot1", 0.1, linear));
        EXPECT_NEAR(ball.xforce, xforce, 1e-9) << linear;
        EXPECT_NEAR(ball.yforce, 0, 1e-9) << linear;
        EXPECT_EQ(ball.currentramp, nullptr);
    }
    Place(-100, 100);  // on the very centre: no direction, no push
    Zones::rotary(course, ball, 1, "rot1", 0.1);
    EXPECT_DOUBLE_EQ(ball.xforce, 0);
}

TEST_F(HeightZones, FrustumsRaiseByTheirFaces) {
    // pyr1: half-sizes 200 by 100 round (0, 0).
    OnSurface(150, -40, 20);
    ball.fric_current = 0.02;
    EXPECT_TRUE(Zones::pyramid(course, ball, 1, "pyr1", 100, 0, 0, false, 0.03));
    EXPECT_NEAR(ball.elev, 25, tol);
    EXPECT_NEAR(ball.xforce, 0.09, tol);
    EXPECT_DOUBLE_EQ(ball.fric_current, 0.03);
    // The flat floor of a trench stops pushing and leaves the friction alone.
    OnSurface(1, 0, -40);
    ball.xforce = 1;
    ball.fric_current = 0.02;
    EXPECT_TRUE(Zones::pyramid(course, ball, 1, "pyr1", -40, 0, 0, false));
    EXPECT_NEAR(ball.elev, -39.8, tol);
    EXPECT_DOUBLE_EQ(ball.xforce, 0);
    EXPECT_DOUBLE_EQ(ball.fric_current, 0.02);
}

}  // namespace
}  // namespace nf
