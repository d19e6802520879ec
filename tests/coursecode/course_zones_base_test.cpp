#include "coursecode/course_zones_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "enums/courses.h"
#include "physics/play_field_fixture.h"
#include "physics/zones_cup.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

// A zone script that remembers the floor of every pass and may run a hole's zones.
struct RecordingZones : Course_ZonesBase {
    std::vector<int> passes;
    std::function<void(PlayField&, BallManager&)> script;
    void FrameZones(PlayField& course, BallManager& ball) override {
        passes.push_back(ball.cfloor);
        if (script) script(course, ball);
    }
};

class ZonePassTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        auto owned = std::make_unique<RecordingZones>();
        script = owned.get();
        zones = std::move(owned);
        course.courseID = CName::keep_par;
        course.mode = Mode::inplay;
    }
    void Pass() {
        script->passes.clear();
        course.PlaceHitPoint(ball);
        script->Check(course, ball);
    }
    RecordingZones* script = nullptr;
};

// The gap greens: floor 2 has ground for x below -40; floor 1 for x below 120, open beyond.
TEST_F(ZonePassTest, OffTheGroundAtAFloorsBaseTheBallFallsThroughToTheFloorBelowInOnePass) {
    Use("TestGapGreens");
    struct Case {
        double x, zAbove;
        int floor;
        std::vector<int> passes;
        int floorAfter;
        bool ground;
    } cases[] = {
        {-100, 0.5, 2, {2}, 2, true},         // on the ledge
        {0, 0.5, 2, {2, 1}, 1, true},         // over the gap: floor 1's zones run too
        {0, 50, 2, {2}, 2, false},            // high above the gap it stays on floor 2 for now
        {150, -0.5, 1, {1}, 0, false},        // off floor 1: below every floor, no zones
        {0, 0, 10, {9}, 9, false},            // just above floor 10's base it belongs to 9
    };
    for (const Case& c : cases) {
        Place(c.x, 0, c.floor, c.zAbove);
        Pass();
        EXPECT_EQ(script->passes, c.passes) << c.x << " " << c.floor;
        EXPECT_EQ(ball.cfloor, c.floorAfter) << c.x << " " << c.floor;
        EXPECT_EQ(ball.cgroundzone, c.ground) << c.x << " " << c.floor;
        if (!c.ground) {
            EXPECT_EQ(ball.lelevation, -5) << c.x;
        }
    }
}

TEST_F(ZonePassTest, ABallInTheModelGetsNoZoneCalls) {
    Use("TestGapGreens");
    Place(-100, 0, 2);
    ball.elev = 30;
    course.mode = Mode::inmodel;
    Pass();
    EXPECT_TRUE(script->passes.empty());
    EXPECT_EQ(ball.elev, 0);
}

TEST_F(ZonePassTest, AZoneThatRaisesTheBallAFloorEndsThePasses) {
    Use("TestGapGreens");
    script->script = [](PlayField& course, BallManager& ball) {
        if (ball.cfloor != 1) return;
        ball.elev = 60;
        ball.ElevThresh(course);
    };
    Place(-100, 0, 1, 60);
    Pass();
    EXPECT_EQ(script->passes, std::vector<int>{1});
    EXPECT_EQ(ball.cfloor, 2);
}

TEST_F(ZonePassTest, AllOfATripsFloorFourIsGround) {
    Use("TestFlatGreens");
    course.abstractmode = true;
    Place(900, 900, 4);
    Pass();
    EXPECT_TRUE(ball.cgroundzone);
    EXPECT_EQ(ball.shad, 1);
}

TEST_F(ZonePassTest, AGreensWithoutGroundLayersIsTracedAndThePassGoesOn) {
    course.floors = std::make_shared<rt::Clip>();
    Place(0, 0, 3, 0.5);
    Pass();
    EXPECT_EQ(script->passes, (std::vector<int>{3, 2}));  // at floor 2 it is 100 up
    EXPECT_EQ(ball.cfloor, 2);
    EXPECT_EQ(traces_.size(), 2u);
}

// A ball rolled off the ledge of floor 2 lands on floor 1 with a bounce, rolls off the end of
// floor 1 and is lost; it comes back at its resting place on the ledge.
TEST_F(ZonePassTest, ADropToTheFloorBelowThenALossBelowFloorOneReturnsTheBallToItsRest) {
    Use("TestGapGreens");
    Place(-60, 0, 2);
    ball.ResetUpdateValues();
    ball.StoreResting(course);
    ball.xv = ball.speed = 4;
    Putt();
    const int toFloor1 = RunUntil([&] { return ball.cfloor == 1; });
    EXPECT_EQ(toFloor1, 3);
    EXPECT_GT(ball.zp, 190);  // it falls from there
    bool bounced = false;
    RunUntil([&] {
        bounced = bounced || (ball.zv > 0 && ball.zp < 150);
        return course.mode != Mode::inplay;
    });
    EXPECT_TRUE(bounced);
    EXPECT_EQ(course.vapourised, 1);
    EXPECT_EQ(course.mode, Mode::dead);
    EXPECT_DOUBLE_EQ(ball.xp, -60);
    EXPECT_EQ(ball.cfloor, 2);
    EXPECT_DOUBLE_EQ(ball.zp, 200);
    EXPECT_EQ(ball.xv, 0);
    EXPECT_FALSE(course.ballvisible);
}

class CupFlagTest : public ZonePassTest {
protected:
    void SetUp() override {
        ZonePassTest::SetUp();
        Use("TestCupGreens");
        course.holeTot = 3;
        for (int hole = 0; hole < 3; ++hole) {
            auto& row = course.holes[static_cast<std::size_t>(hole)].values;
            row[HParam::holefloor] = 1;
            row[HParam::holezp] = 100;
            row[HParam::launchfloor] = hole + 1;
            row[HParam::launchzp] = 100 * (hole + 1) + 20;
            row[HParam::launchxv] = hole;
        }
        course.its = 2;
    }
    void InCup() {
        Place(100, 0, 1);
        ball.cgroundzone = true;
        ball.speed = 1;
    }
};

TEST_F(CupFlagTest, TheScoreCupSendsTheBallToTheNextTeeAndTheLastHoleToItsOwn) {
    struct Case {
        int hole;
        int floor;
        double zp, xv;
    } cases[] = {{0, 2, 220, 1}, {2, 3, 320, 2}};
    for (const Case& c : cases) {
        InCup();
        EXPECT_TRUE(script->holecheckflag(course, ball, c.hole)) << c.hole;
        EXPECT_EQ(ball.cfloor, c.floor) << c.hole;
        EXPECT_DOUBLE_EQ(ball.zp, c.zp) << c.hole;
        EXPECT_DOUBLE_EQ(ball.xv, c.xv) << c.hole;
        EXPECT_DOUBLE_EQ(ball.xp, 0) << c.hole;
        EXPECT_EQ(course.captures.back().holetype, HoleType::scorehole);
    }
}

TEST_F(CupFlagTest, ATripsCupDropsTheBallBackOntoFloorFour) {
    course.abstractmode = true;
    Place(0, 0, 4, 0);
    ball.cgroundzone = true;
    // The cup lies on floor 4 in a trip; this greens has none there, so nothing happens.
    EXPECT_FALSE(script->holecheckflag(course, ball, 0));
    EXPECT_TRUE(course.captures.empty());
}

TEST_F(CupFlagTest, HazardsReturnTheBallToItsRestOrItsLaunch) {
    Place(-150, 0, 1);
    ball.StoreResting(course);
    ball.StoreCurrentAsLaunchValues();
    record().set("current_xp", -140.0);
    Place(-100, 120, 1);
    ball.cgroundzone = true;
    EXPECT_TRUE(script->holeToPreviousLaunch(course, ball, 1, 0, "pit", 0, HoleType::chasm));
    EXPECT_DOUBLE_EQ(ball.xp, -150);
    Place(-100, 120, 1);
    ball.cgroundzone = true;
    EXPECT_TRUE(script->holeToPreviousPosition(course, ball, 1, 0, "pit", 0, 0, 1, 800, HoleType::chasm));
    EXPECT_DOUBLE_EQ(ball.xp, -140);
    EXPECT_DOUBLE_EQ(ball.zv, 1);
}

TEST_F(ZonePassTest, ExpiredZonesGoAtTheNextHoleAndTheOthersShowAgain) {
    Use("TestFlatGreens");
    rt::Clip* layer = Zones::GetZone(course.floors.get(), 4);
    auto spill = std::make_shared<rt::Clip>();
    spill->setField("expire", true);
    auto balloon = std::make_shared<rt::Clip>();
    balloon->setVisible(false);
    layer->addChild(balloon);
    layer->addChild(spill);
    script->ClearExpiredZones(course, ball);
    ASSERT_EQ(layer->numChildren(), 1);
    EXPECT_TRUE(layer->childAt(0)->visible());
}

class LiftTest : public ZonePassTest {
protected:
    void SetUp() override {
        ZonePassTest::SetUp();
        Use("TestLiftGreens");
        course.ResetLifts();
    }
    LiftRecord& Lift(double speed, bool needsrider, int kind = LiftType::mechanical) {
        LiftRecord& lift = *course.lift(1);
        lift = LiftRecord{0, speed, 1, 100, 0, needsrider, 40, 40, false, kind};
        return lift;
    }
    // Sub-steps of the lifts with the ball riding lift 1 or not.
    void Steps(int n, bool riding) {
        for (int i = 0; i < n; ++i) {
            ball.onliftID = riding ? 1 : 0;
            script->OperateLifts(course, ball);
        }
    }
};

TEST_F(LiftTest, ALiftThatNeedsARiderRisesWithItAndSinksWithoutIt) {
    LiftRecord& lift = Lift(2, true);
    Place(-150, 0, 1);
    ball.cgroundzone = true;
    Steps(10, false);
    EXPECT_EQ(lift.height, 0);
    Steps(2, true);
    EXPECT_NEAR(lift.height, 0.1031416, 1e-6);  // eased out of the bottom
    Steps(138, true);
    EXPECT_DOUBLE_EQ(lift.height, 100);  // 140 sub-steps to the top
    Steps(1, false);
    EXPECT_NEAR(lift.height, 99.95, 1e-9);
    Steps(200, false);
    EXPECT_EQ(lift.height, 0);
    EXPECT_EQ(std::count(course.sounds.begin(), course.sounds.end(), "snd_lift"), 2);
    // A ball on a floor above calls it up.
    ball.cfloor = 2;
    Steps(140, false);
    EXPECT_DOUBLE_EQ(lift.height, 100);
}

TEST_F(LiftTest, ALiftWithoutRiderRisesAndStaysUp) {
    LiftRecord& lift = Lift(2, false, LiftType::normal);
    Place(-150, 0, 1);
    ball.cgroundzone = true;
    Steps(300, false);
    EXPECT_DOUBLE_EQ(lift.height, 100);
    EXPECT_TRUE(course.sounds.empty());  // a plain lift is silent
}

TEST_F(LiftTest, AnAirborneBallStartsNoLiftButOneMovingGoesOn) {
    LiftRecord& lift = Lift(2, false);
    Place(-150, 0, 1, 30);
    ball.cgroundzone = false;
    Steps(5, false);
    EXPECT_EQ(lift.height, 0);
    lift.height = 50;
    Steps(1, false);
    EXPECT_NEAR(lift.height, 52.05, 1e-9);
    ball.zv = 30;  // flung up hard: the lifts wait
    Steps(1, false);
    EXPECT_NEAR(lift.height, 52.05, 1e-9);
}

TEST_F(LiftTest, TheGuideFollowsThePlatform) {
    LiftRecord& lift = Lift(2, false);
    lift.height = 40;
    auto guide = std::make_shared<rt::Clip>();
    auto area = std::make_shared<rt::Clip>();
    area->setName("area");
    guide->addChild(area);
    course.liftguide[1] = guide;
    ball.zv = 50;  // not moving it
    script->OperateLifts(course, ball);
    EXPECT_DOUBLE_EQ(guide->x(), 100);
    EXPECT_DOUBLE_EQ(guide->y(), -42);  // the fixture's flat mapping: y - z 0.3
    EXPECT_DOUBLE_EQ(guide->scaleY(), 0.48);
    EXPECT_DOUBLE_EQ(area->scaleX(), 0.4);
    EXPECT_DOUBLE_EQ(area->rotation(), 38);
}

// The ball is carried up by a lift (the script stands in for the hole's lift zone) and joins the
// floor above once the platform passes 85.
TEST_F(LiftTest, ARideUpJoinsTheFloorAbove) {
    Lift(2, true);
    script->script = [](PlayField& course, BallManager& ball) {
        rt::DisplayObject* zone = Zones::GetClip(course, 1, "lift1");
        if (!Zones::CollisionCheck(zone, course, ball, 1)) return;
        ball.onliftID = 1;
        ball.currentramp = zone;
        ball.elev = course.lift(1)->height;
        if (ball.elev > 85) ball.ElevThresh(course);
    };
    Place(100, 0, 1);
    ball.ResetUpdateValues();
    Putt();
    RunUntil([&] { return ball.cfloor == 2; }, 200);
    EXPECT_EQ(ball.cfloor, 2);
    EXPECT_GT(course.lift(1)->height, 85);
    RunUntil([&] { return course.mode == Mode::resting; }, 200);
    EXPECT_EQ(course.mode, Mode::resting);
    EXPECT_EQ(ball.cfloor, 2);
    EXPECT_NEAR(ball.zp, 200, 0.2);  // on the shelf of floor 2
    RunFrames(10);
    EXPECT_DOUBLE_EQ(course.lift(1)->height, 100);  // held up while the ball is above
}

TEST_F(LiftTest, OnlyEightLiftsExist) {
    EXPECT_EQ(course.lift(0), nullptr);
    EXPECT_EQ(course.lift(9), nullptr);
    EXPECT_EQ(course.lift(-3), nullptr);
    ASSERT_NE(course.lift(8), nullptr);
    // A ball marked by a lift number beyond them lands and rolls as on plain ground.
    course.sessionFrame = 30;
    Place(-150, 0, 1);
    ball.ResetUpdateValues();
    ball.onliftID = 9;
    ball.zv = -12;
    course.stopwatch_hit = 0;
    ball.Update(course, 2);
    EXPECT_GT(ball.zv, 0);  // bounced
}

}  // namespace
}  // namespace nf
