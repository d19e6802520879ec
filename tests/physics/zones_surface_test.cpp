/*
 * Checks zones that act on a ball at or near their surface, from friction patches and platforms to
 * belts, lifts and magnets. The usual pattern is to place the ball, set the few fields the zone
 * reads, run it and compare the force, velocity, friction or elevation it leaves on the ball.
 * Zones run one after another on the same ball build on what the earlier ones left, so their order
 * is part of what is tested. course.its matters to several of them: it divides the share of
 * velocity a damper takes and multiplies a kicker's force.
 */
#include "physics/zones_surface.h"

#include <gtest/gtest.h>

#include <functional>

#include "enums/courses.h"
#include "enums/platform.h"
#include "physics/zone_fixture.h"
#include "physics/zones_height.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

constexpr double tol = 1e-9;

class SurfaceZones : public ZoneTest {};

TEST_F(SurfaceZones, FrictionPatchesActInsideTheirOwnFloorOnly) {
    // damp1: a square 60 wide round (-100, 100) on floor 1.
    const struct {
        const char* where;
        double x, y;
        int floor;
        bool ground;
        bool inside;
    } cases[] = {
        {"centre", -100, 100, 1, true, true},  {"just inside the edge", -70.5, 100, 1, true, true},
        {"just outside", -69.5, 100, 1, true, false}, {"far away", 100, -150, 1, true, false},
        {"pass on floor 2", -100, 100, 2, true, false}, {"over a hole in the ground", -100, 100, 1, false, false},
    };
    for (const auto& c : cases) {
        Place(c.x, c.y, c.floor);
        ball.cgroundzone = c.ground;
        // Set afresh for each row, so that a zone that doesn't apply must hand back exactly 0.02.
        ball.fric_current = 0.02;
        // The edge lies at -100 + 30 = -70, between the two edge rows. The last two rows stand at
        // the centre and fail on floor or ground alone.
        EXPECT_EQ(Zones::damp(course, ball, 1, "damp1", 0.08), c.inside) << c.where;
        EXPECT_DOUBLE_EQ(ball.fric_current, c.inside ? 0.08 : 0.02) << c.where;
    }
}

TEST_F(SurfaceZones, AxisDampersSlowOneComponentByTheirShareOverIts) {
    course.its = 2;
    for (const char* axis : {"x", "y", "other"}) {
        Place(-100, 100);
        ball.xv = 2;
        ball.yv = 2;
        // The share of 0.5 is spread over its = 2, so one call takes a quarter: 2 · (1 - 0.5 / 2)
        // = 1.5. The axis "other" is handled like "y".
        Zones::axisdamp(course, ball, 1, "damp1", 0.5, axis);
        const bool x = std::string_view(axis) == "x";
        EXPECT_DOUBLE_EQ(ball.xv, x ? 1.5 : 2) << axis;
        EXPECT_DOUBLE_EQ(ball.yv, x ? 2 : 1.5) << axis;
    }
    Place(-100, 100);
    ball.cgroundzone = false;
    ball.xv = 2;
    Zones::axisdamp(course, ball, 1, "damp1", 0.5, "x");
    EXPECT_DOUBLE_EQ(ball.xv, 2);  // needs ground by default
    Zones::axisdamp(course, ball, 1, "damp1", 0.5, "x", false);
    EXPECT_DOUBLE_EQ(ball.xv, 1.5);
}

TEST_F(SurfaceZones, PlatformsClaimOverRampsByTheirHeight) {
    // Halfway along ramp1 (length 100): a ramp of 70 stands 35 high there, one of 60 stands 30.
    using Pass = std::function<void()>;
    // These build calls to run later, not results: each row needs its zones to run after its own
    // Place.
    const auto ramp = [this](int h) { return [this, h] { Zones::ramp(course, ball, 1, "ramp1", h); }; };
    const auto plat = [this](int h) { return [this, h] { Zones::platform(course, ball, 1, "plat1", h); }; };
    const auto add = [this](int h) { return [this, h] { Zones::additive(course, ball, 1, "plat1", h); }; };
    const struct {
        const char* what;
        std::vector<Pass> pass;
        double elev;
    } cases[] = {
        {"platform alone", {plat(20)}, 20},
        {"a lower platform after a ramp leaves the ramp", {ramp(70), plat(20)}, 35},
        {"a higher ramp after a platform replaces it", {plat(20), ramp(70)}, 35},
        {"a lower ramp after a platform leaves it", {plat(20), ramp(30)}, 20},
        {"a chasm takes the surface over a raise", {ramp(70), plat(-1000)}, -1000},
        {"added on top of a ramp", {ramp(60), add(2)}, 32},
        {"added before a ramp is lost to it", {add(2), ramp(60)}, 30},
    };
    for (const auto& c : cases) {
        Place(0, 50);
        // Order decides the additive rows: after a ramp of 60 the 2 goes on top of 30 to give 32,
        // but a ramp coming second replaces the 2 with its own 30. For platforms and ramps the
        // higher one stands in either order.
        for (const Pass& zone : c.pass) zone();
        EXPECT_NEAR(ball.elev, c.elev, tol) << c.what;
        EXPECT_EQ(ball.cfloor, 1) << c.what;
    }
    // A platform of 60 keeps the ball on its floor: it never hands it on as a ramp would.
    course.trajectory.clear();
    course.guided.clear();
    Place(0, 50);
    EXPECT_TRUE(Zones::platform(course, ball, 1, "plat1", 60));
    EXPECT_DOUBLE_EQ(ball.elev, 60);
    EXPECT_EQ(ball.cfloor, 1);
    EXPECT_EQ(ball.currentramp, nullptr);
    ASSERT_FALSE(course.trajectory.empty());
    EXPECT_EQ(course.trajectory.back().first, "plat1");  // the markers ride over it
    EXPECT_TRUE(course.guided.empty());  // but the guides don't trace platforms
}

TEST_F(SurfaceZones, APlatformBelowAFlyingBallIsRecordedRatherThanClaimed) {
    Place(0, 50, 1, 80);
    // The last argument is true_ifabove. When it is false, a ball 80 up over a platform of 20 gets
    // false and the platform is noted in aboveplatform, yet elev still becomes 20. A ball at 20
    // gets true from the same call.
    EXPECT_FALSE(Zones::platform(course, ball, 1, "plat1", 20, false));
    EXPECT_EQ(ball.aboveplatform, Clip("plat1"));
    EXPECT_DOUBLE_EQ(ball.elev, 20);
    Place(0, 50, 1, 20);
    EXPECT_TRUE(Zones::platform(course, ball, 1, "plat1", 20, false));
    Place(0, 50, 1, 80);
    EXPECT_TRUE(Zones::platform(course, ball, 1, "plat1", 20));  // true_ifabove
    Place(0, 150, 1);
    EXPECT_FALSE(Zones::platform(course, ball, 1, "plat1", 20));
    EXPECT_DOUBLE_EQ(ball.elev, 0);
}

TEST_F(SurfaceZones, BeltsPushAlongTheirRotation) {
    const struct {
        const char* belt;
        double lelevation;
        bool needsground;
        bool pushed;
        double xforce, yforce;
    } cases[] = {
        {"conv1", 0, true, true, 0, 0.3},        // rotation 0: toward +y
        {"conv2", 0, true, true, -0.3, 0},       // rotation 90: toward -x
        {"conv1", 6, true, false, 0, 0},         // flying over the belt
        {"conv1", 6, false, true, 0, 0.3},       // a belt that needs no ground pushes in the air too
    };
    for (const auto& c : cases) {
        Place(100, -100);
        ball.lelevation = c.lelevation;
        EXPECT_EQ(Zones::conveyor(course, ball, 1, c.belt, 0.3, 0, 0, c.needsground), c.pushed) << c.belt;
        // Being over the belt is recorded even in the row that isn't pushed, so onconv alone
        // doesn't mean that a force was applied.
        EXPECT_TRUE(ball.onconv);
        EXPECT_EQ(ball.prevconvname, c.belt);
        EXPECT_NEAR(ball.xforce, c.xforce, tol) << c.belt;
        EXPECT_NEAR(ball.yforce, c.yforce, tol) << c.belt;
        ball.xforce = ball.yforce = 0;
    }
    Place(100, 150);
    // The rows above leave the flag set. It is lowered first to show that a call from off the belt
    // doesn't raise it.
    ball.onconv = false;
    EXPECT_FALSE(Zones::conveyor(course, ball, 1, "conv1", 0.3));
    EXPECT_FALSE(ball.onconv);
}

TEST_F(SurfaceZones, BeltsDampAndCentreTheVelocityAcrossThem) {
    course.its = 2;
    Place(100, -100);
    ball.xv = 2;
    ball.yv = 2;
    // The damping share is divided by its here too: 2 · (1 - 0.5 / 2) = 1.5 across the belt, while
    // the velocity along it is untouched.
    Zones::conveyor(course, ball, 1, "conv1", 0, 0.5);  // along y: x is across
    EXPECT_NEAR(ball.xv, 1.5, tol);
    EXPECT_NEAR(ball.yv, 2, tol);
    Place(100, -100);
    ball.xv = 2;
    ball.yv = 2;
    // The centring share of 1 over its = 2 takes half in one call, so 2 becomes 1.
    Zones::conveyor(course, ball, 1, "conv1", 0, 0, 1);  // half the cross velocity goes
    EXPECT_NEAR(ball.xv, 1, tol);
    EXPECT_NEAR(ball.yv, 2, tol);
}

TEST_F(SurfaceZones, TheAquariumBeltsAnnounceTheirNumberOnce) {
    course.courseID = CName::keep_par;
    course.current_hole = C0holes::aquarium3;
    const struct {
        const char* belt;
        const char* heard;
    } rides[] = {{"conv02", "snd_exittannoy2"}, {"conv03", "snd_exittannoy3"}, {"conv03", ""},
                 {"conv02", "snd_exittannoy2"}, {"conv05", ""}};
    // The belt ridden last carries over from row to row. A second ride on conv03 is therefore
    // silent, while conv02 speaks again once another belt has come between.
    for (const auto& r : rides) {
        course.sounds.clear();
        Place(100, -100);
        Zones::conveyor(course, ball, 1, r.belt, 0.1);
        EXPECT_EQ(course.sounds, std::string(r.heard).empty() ? std::vector<std::string>{}
                                                               : std::vector<std::string>{r.heard})
            << r.belt;
    }
    course.current_hole = C0holes::aquarium2;
    course.sounds.clear();
    Place(100, -100);
    // The last belt was conv05, so conv03 counts as a change here and the silence comes from the
    // hole, not from a repeat.
    Zones::conveyor(course, ball, 1, "conv03", 0.1);
    EXPECT_TRUE(course.sounds.empty());
}

TEST_F(SurfaceZones, TurntablesPushOutwardBeyondThreeUnits) {
    // The bowl disc of radius 50 round (-100, -100) as a turntable.
    const struct {
        double x;
        bool pushed;
        double xforce;
    } cases[] = {{-100, false, 0}, {-97.5, false, 0}, {-80, true, 0.2}, {-120, true, -0.2}};
    for (const auto& c : cases) {
        Place(c.x, -100);
        ball.fric_current = 0.02;
        // At -97.5 the ball is 2.5 from the centre and gets no push; at -80 and -120 it is 20 out
        // and gets 0.2 away from the centre on either side.
        EXPECT_EQ(Zones::radconveyor(course, ball, 1, "bowl1", 0.2, 0.06), c.pushed) << c.x;
        EXPECT_NEAR(ball.xforce, c.xforce, tol) << c.x;
        // Friction and the belt flag are set in the middle as well, where the return value is
        // false.
        EXPECT_DOUBLE_EQ(ball.fric_current, 0.06);
        EXPECT_TRUE(ball.onconv);
    }
}

TEST_F(SurfaceZones, KickersAndDuctsSetAndAddForces) {
    course.its = 4;
    Place(-100, 100);
    ball.xv = 3;
    ball.yv = -1;
    ball.xforce = 9;
    // A kicker replaces what was there: both velocities drop to zero and the old force of 9 is
    // lost. The new forces are scaled by its, 0.5 · 4 = 2 and -0.25 · 4 = -1.
    Zones::block(course, ball, 1, "block1", 0.5, -0.25);
    EXPECT_EQ(ball.xv, 0);
    EXPECT_EQ(ball.yv, 0);
    EXPECT_DOUBLE_EQ(ball.xforce, 2);
    EXPECT_DOUBLE_EQ(ball.yforce, -1);
    EXPECT_EQ(course.sounds, std::vector<std::string>{"putt1"});

    // The duct lifts by 0.6 of fz on the surface, nothing 100 above it, and pushes down higher.
    const struct {
        double above, zforce;
    } heights[] = {{0, 0.6}, {50, 0.3}, {100, 0}, {150, -0.3}};
    for (const auto& h : heights) {
        Place(-100, 100, 1, h.above);
        course.volumes.clear();
        // The lift falls evenly with height, 0.6 · (1 - above / 100): 50 up gives 0.3 and 150 up
        // gives -0.3. The sideways forces stay the same at each height.
        Zones::airduct(course, ball, 1, "duct1", 0.1, 0.2, 1);
        EXPECT_NEAR(ball.zforce, h.zforce, tol) << h.above;
        // The hiss follows the lift, and falls silent (never below) where the lift turns down.
        ASSERT_EQ(course.volumes.size(), 1u);
        EXPECT_EQ(course.volumes[0].first, SChan::balleffect);
        EXPECT_NEAR(course.volumes[0].second, std::max(0.0, h.zforce), tol) << h.above;
        EXPECT_NEAR(ball.xforce, 0.1, tol);
        EXPECT_NEAR(ball.yforce, 0.2, tol);
        // Floor 1's base is at 100, so even the ball placed on the surface ends up at least one
        // unit clear of it.
        EXPECT_GE(ball.zp, 101);
    }
}

TEST_F(SurfaceZones, LiftsFillTheirRecordEveryCallAndCarryTheirRider) {
    course.ResetLifts();
    Place(100, -150, 2);  // on another floor
    Zones::lift(course, ball, 1, "lift1", 1.5, true, true, 40, LiftType::mechanical);
    // A reference to the live record, the same one as course.zlift[1], so the later checks through
    // rec see changes made after this point.
    const LiftRecord& rec = *course.lift(1);
    EXPECT_DOUBLE_EQ(rec.height, 40);
    EXPECT_DOUBLE_EQ(rec.speed, 1.5);
    EXPECT_EQ(rec.floor, 1);
    EXPECT_DOUBLE_EQ(rec.x, -100);
    EXPECT_DOUBLE_EQ(rec.y, 100);
    EXPECT_NEAR(rec.width, 60, 1e-6);
    EXPECT_TRUE(rec.needsrider);
    EXPECT_TRUE(rec.burstable);
    EXPECT_EQ(rec.kind, LiftType::mechanical);
    EXPECT_EQ(course.liftguides, std::vector<int>{1});
    EXPECT_EQ(ball.onliftID, 0);
    EXPECT_EQ(Zones::GetTemp(course, 1, "lift1")->currentFrame(), 2);  // the ball is above it

    // The start height is taken once per hole; then the lift's own height stands.
    course.zlift[1].height = 70;
    Place(-100, 100, 1, 70);
    Zones::lift(course, ball, 1, "lift1", 1.5, true, true, 40, LiftType::mechanical);
    EXPECT_DOUBLE_EQ(rec.height, 70);
    EXPECT_EQ(ball.onliftID, 1);
    EXPECT_DOUBLE_EQ(ball.elev, 70);
    EXPECT_EQ(ball.currentramp, Clip("lift1"));
    EXPECT_EQ(ball.cfloor, 1);

    // Over 85 the rider goes up a floor; a lift below the ball's reach leaves its border open.
    course.zlift[1].height = 90;
    Place(-100, 100, 1, 90);
    // 90 is over the limit of 85, so the rider changes floor and its elevation is counted from the
    // next base, 100 higher: 90 - 100 = -10.
    Zones::lift(course, ball, 1, "lift1", 1.5);
    EXPECT_EQ(ball.cfloor, 2);
    EXPECT_DOUBLE_EQ(ball.elev, -10);
    course.zlift[1].height = 50;
    Place(100, -150, 1, 0);
    Zones::lift(course, ball, 1, "lift1", 1.5);
    EXPECT_EQ(Zones::GetTemp(course, 1, "lift1")->currentFrame(), 1);
}

TEST_F(SurfaceZones, ALiftNamedPastTheEightRecordsWritesNothing) {
    course.ResetLifts();
    Place(-100, 100);
    Zones::lift(course, ball, 1, "lift9", 1, false, false, 50);
    // A floor of -1 is what ResetLifts leaves in an unused record, so finding it everywhere shows
    // that no record was written.
    for (const LiftRecord& rec : course.zlift) EXPECT_EQ(rec.floor, -1);
    EXPECT_EQ(ball.onliftID, 0);
    EXPECT_TRUE(course.liftguides.empty());
}

TEST_F(SurfaceZones, MagnetsPullTowardTheirCentre) {
    // mag1: a disc of radius 50 round (100, 100).
    const struct {
        const char* what;
        double x, y;
        double fpull;
        bool fade;
        double speed;
        double xforce, yforce, fric;
    } cases[] = {
        {"pulls in", 130, 100, -0.4, false, 0, -0.4, 0, 0.05},
        {"pushes out", 100, 70, 0.4, false, 0, 0, -0.4, 0.05},
        {"no pull within 3 units, friction still", 102, 100, -0.4, false, 0, 0, 0, 0.05},
        {"fading: half speed, half way out", 125, 100, -0.4, true, 2.5, -0.1, 0, 0.0125},
        {"fading: too fast to hold", 125, 100, -0.4, true, 5, 0, 0, 0.02},
    };
    for (const auto& c : cases) {
        Place(c.x, c.y);
        ball.fric_current = 0.02;
        ball.speed = c.speed;
        // Fading multiplies two shares: speed 2.5 against a limit of 5 gives one half, and 25 out
        // of a radius of 50 gives another. The pull is then -0.4 · 0.25 = -0.1 and the friction
        // 0.05 · 0.25 = 0.0125.
        EXPECT_TRUE(Zones::magnet(course, ball, 1, "mag1", c.fpull, 0.05, true, false, false, c.fade)) << c.what;
        EXPECT_NEAR(ball.xforce, c.xforce, tol) << c.what;
        EXPECT_NEAR(ball.yforce, c.yforce, tol) << c.what;
        // A magnet can only raise the friction, so a faded 0.0125 leaves the 0.02 already there.
        EXPECT_NEAR(ball.fric_current, std::max(0.02, c.fric), tol) << c.what;
        EXPECT_EQ(ball.currentramp, Clip("mag1"));
    }
    EXPECT_DOUBLE_EQ(course.phase, 0);
    EXPECT_NEAR(course.phasevoltarg, 0.75, 1e-6);  // 0.015 x half of 100 wide
    Place(100, 160);
    EXPECT_FALSE(Zones::magnet(course, ball, 1, "mag1", -0.4, 0.05));
}

TEST_F(SurfaceZones, AFadingMagnetNeverPushesFromBeyondItsRadius) {
    // A magnet whose drawn shape reaches past scaleY·100 holds nothing there (rather than pushing).
    rt::DisplayObject* mag = Clip("mag1");
    mag->setScaleY(0.2);  // radius 20, drawn 50 wide across x still
    Place(130, 100);
    ball.fric_current = 0.02;
    // At 30 out with a radius of 20 the distance share would be 1 - 30 / 20 = -0.5, which would
    // turn the pull into a push. It has to stop at zero.
    Zones::magnet(course, ball, 1, "mag1", -0.4, 0.05, true, false, false, true);
    EXPECT_DOUBLE_EQ(ball.xforce, 0);
    EXPECT_DOUBLE_EQ(ball.fric_current, 0.02);
}

TEST_F(SurfaceZones, ABallPuttedFromInsideAMagnetIsLetGo) {
    Place(130, 100);
    ball.hitball = 1;  // the first sub-step after the putt
    Zones::magnet(course, ball, 1, "mag1", -0.4, 0.05);
    // The magnet the ball starts in is remembered in startramp, and that mark is what holds back
    // the pull here and in the next sub-step.
    EXPECT_EQ(ball.startramp, Clip("mag1"));
    EXPECT_DOUBLE_EQ(ball.xforce, 0);
    ball.hitball = 2;
    NextSubStep();
    Zones::magnet(course, ball, 1, "mag1", -0.4, 0.05);
    EXPECT_DOUBLE_EQ(ball.xforce, 0);
    // The mark is still standing; fromstart makes the magnet pull in spite of it, at the full
    // -0.4.
    Zones::magnet(course, ball, 1, "mag1", -0.4, 0.05, true, false, true);  // fromstart
    EXPECT_NEAR(ball.xforce, -0.4, tol);
    // Once it has spent a sub-step unmarked the magnet pulls again.
    ball.startramp = nullptr;
    NextSubStep();
    Zones::magnet(course, ball, 1, "mag1", -0.4, 0.05);
    EXPECT_NEAR(ball.xforce, -0.4, tol);
}

TEST_F(SurfaceZones, SuckersPullAndLift) {
    Place(-80, 100);
    ball.fric_current = 0.02;
    EXPECT_TRUE(Zones::sucker(course, ball, 1, "sucker1", -0.2, 0.01));
    EXPECT_NEAR(ball.xforce, -0.2, tol);
    // The lift of 0.7 is not among the arguments; the sucker supplies it itself.
    EXPECT_DOUBLE_EQ(ball.zforce, 0.7);
    EXPECT_DOUBLE_EQ(ball.fric_current, 0.02);  // keeps the larger friction
    EXPECT_EQ(ball.currentramp, Clip("sucker1"));
}

}  // namespace
}  // namespace nf
