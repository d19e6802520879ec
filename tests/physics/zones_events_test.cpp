/*
 * Calls each event zone on a ball placed in it and checks the state slots, launches, sounds and
 * sizes that follow. Much of it turns on entry: a zone marks the ball, NextSubStep turns that mark
 * into the previous one, and a zone that finds its own mark there does not fire again. Place wipes
 * the marks, so each Place counts as a new entry, whereas NextSubStep keeps the ball inside. The
 * slots, sounds and stones live on the course and carry over between calls.
 */
#include "physics/zones_events.h"

#include <gtest/gtest.h>

#include "enums/particles.h"
#include "physics/zone_fixture.h"

namespace nf {
namespace {

constexpr double tol = 1e-9;

class EventZones : public ZoneTest {};

TEST_F(EventZones, AStateTriggerRaisesItsSlotOnlyFromTheValueBelow) {
    const struct {
        int from, fstate;
        bool insequence;
        int to;
    } cases[] = {
        {1, 3, true, 1}, {2, 3, true, 3}, {3, 3, true, 3}, {0, 1, true, 1}, {7, 3, false, 3}, {0, 3, false, 3},
    };
    // In sequence, only the value one below the target moves: 2 goes to 3, while 1 stays. Out of
    // sequence any value is overwritten, so 7 drops to 3. The call returns true either way, as it
    // reports that the ball is on the trigger and not that the slot changed.
    for (const auto& c : cases) {
        Place(-100, 100);
        course.g_state[5] = c.from;
        EXPECT_TRUE(Zones::activate(course, ball, 1, "act1", c.fstate, 5, true, c.insequence));
        EXPECT_EQ(course.g_state[5], c.to) << c.from << " -> " << c.fstate;
    }
    // Flying over it, or off it, it neither fires nor says so.
    Place(-100, 100, 1, 6);
    // The slot is set to 2 so that a trigger to 3 would show if it fired.
    course.g_state[5] = 2;
    EXPECT_FALSE(Zones::activate(course, ball, 1, "act1", 3, 5));
    EXPECT_TRUE(Zones::activate(course, ball, 1, "act1", 3, 5, false));  // the surface not needed
    Place(0, -150);
    course.g_state[5] = 2;
    EXPECT_FALSE(Zones::activate(course, ball, 1, "act1", 3, 5));
    EXPECT_EQ(course.g_state[5], 2);
}

TEST_F(EventZones, AStateTriggerFiresOnEntryOrOnTheFirstWallHit) {
    // Marked by another zone of the same clip in the sub-step before, the ball has not entered.
    Place(-100, 100);
    // The plain zone marks the same clip, and NextSubStep makes that the previous mark. The
    // trigger then reports the ball on it but leaves the slot at 0.
    Zones::zone(course, ball, 1, "act1");
    NextSubStep();
    course.g_state[0] = 0;
    EXPECT_TRUE(Zones::activate(course, ball, 1, "act1", 1));
    EXPECT_EQ(course.g_state[0], 0);
    // With onwall only the sub-step of the first wall contact counts.
    for (const auto& [collision, to] : {std::pair{0, 0}, {2, 0}, {1, 1}}) {
        Place(-100, 100);
        course.g_state[0] = 0;
        ball.collision = collision;
        // The last argument asks for a wall hit: a collision count of 0 is no contact and 2 a
        // later one, so only 1 sets the slot.
        Zones::activate(course, ball, 1, "act1", 1, 0, true, true, true);
        EXPECT_EQ(course.g_state[0], to) << collision;
    }
}

TEST_F(EventZones, ASlotPastTheControllersListIsLeftAlone) {
    Place(-100, 100);
    // The list has 101 slots, 0 to 100, so 101 is the first one past its end. The sequence rule is
    // off, so it cannot be what holds the write back. The ball is still reported on the trigger.
    for (const int slot : {101, 1000, -1}) EXPECT_TRUE(Zones::activate(course, ball, 1, "act1", 1, slot, true, false));
    for (const int v : course.g_state) EXPECT_EQ(v, 0);
}

TEST_F(EventZones, PlainZonesAndHoops) {
    Place(-100, 100, 1, 6);
    EXPECT_TRUE(Zones::zone(course, ball, 1, "zone1"));
    EXPECT_EQ(ball.currentramp, Clip("zone1"));
    EXPECT_FALSE(Zones::zone(course, ball, 1, "zone1", true));  // flying: not touching the floor
    Place(-100, 100);
    // The last false asks for no mark: the zone answers true, but the ball's current ramp stays
    // null.
    EXPECT_TRUE(Zones::zone(course, ball, 1, "zone1", true, true, false));
    EXPECT_EQ(ball.currentramp, nullptr);

    // A hoop 20 to 80 above the floor says so on the one sub-step a ball from open ground enters.
    const struct {
        const char* what;
        double above;
        bool fromOtherZone;
        bool through;
    } cases[] = {{"in the band from open ground", 50, false, true}, {"below the band", 10, false, false},
                 {"above the band", 90, false, false}, {"from another marking zone", 50, true, false}};
    for (const auto& c : cases) {
        Place(-100, 100, 1, c.above);
        // Setting the previous mark by hand stands for a ball that was in another zone one
        // sub-step ago.
        if (c.fromOtherZone) ball.prevramp = Clip("zone1");
        EXPECT_EQ(Zones::window(course, ball, 1, "win1", 20, 80), c.through) << c.what;
    }
    Place(-100, 100, 1, 50);
    ASSERT_TRUE(Zones::window(course, ball, 1, "win1", 20, 80));
    // The hoop marked the ball in the call above, so from here on it no longer comes from open
    // ground.
    NextSubStep();
    EXPECT_FALSE(Zones::window(course, ball, 1, "win1", 20, 80));  // still in it
}

TEST_F(EventZones, SpringsLaunchOncePerEntry) {
    course.its = 2;
    Place(-100, 100);
    ball.xv = 1;
    ball.yv = 1;
    ball.zv = -2;
    EXPECT_TRUE(Zones::spring(course, ball, 1, "spring1", 5));
    EXPECT_NEAR(ball.xv, 0.8, tol);  // a story spring takes 0.2 off x whatever the heading
    EXPECT_NEAR(ball.yv, 0.3, tol);
    EXPECT_EQ(ball.zv, 0);
    // The launch is the strength times the sub-steps, 5 * 2 = 10.
    EXPECT_DOUBLE_EQ(ball.zforce, 10);
    EXPECT_EQ(course.sounds, std::vector<std::string>{"pop1"});
    // The mark the spring left is now the previous one, so the same visit gives no second launch.
    NextSubStep();
    EXPECT_FALSE(Zones::spring(course, ball, 1, "spring1", 5));
    Place(-100, 100, 1, 11);
    EXPECT_FALSE(Zones::spring(course, ball, 1, "spring1", 5));

    // The trips' springs ignore a slow ball and play their art.
    course.abstractmode = true;
    // Both rounds start from an xv of 1, so the 0.2 taken off shows which of them launched.
    for (const auto& [speed, launched] : {std::pair{0.3, false}, {1.0, true}}) {
        Place(-100, 100);
        ball.speed = speed;
        ball.xv = 1;
        EXPECT_EQ(Zones::spring(course, ball, 1, "spring1", 5), launched) << speed;
        EXPECT_NEAR(ball.xv, launched ? 0.8 : 1, tol);
    }
    EXPECT_EQ(Twin("spring1.spring")->currentFrame(), 2);
    EXPECT_EQ(course.sounds.back(), "snd_launchpad");
}

TEST_F(EventZones, InflatablesLaunchOnFirstContactAndPadsSetTheBounce) {
    course.its = 4;
    Place(-100, 100, 1, 3);
    EXPECT_TRUE(Zones::inflatelaunch(course, ball, 1, "launch1", 2, 5));
    // Strength times sub-steps again, 2 * 4 = 8. The ball is 3 up, within the 5 passed last; the
    // one at 6 further down is not.
    EXPECT_DOUBLE_EQ(ball.zforce, 8);
    NextSubStep();
    EXPECT_FALSE(Zones::inflatelaunch(course, ball, 1, "launch1", 2, 5));
    // The force of the first contact is cleared between sub-steps, so 0 shows that nothing was
    // added.
    EXPECT_DOUBLE_EQ(ball.zforce, 0);
    Place(-100, 100, 1, 6);
    EXPECT_FALSE(Zones::inflatelaunch(course, ball, 1, "launch1", 2, 5));

    Place(-100, 100);
    ball.xv = 3;
    Zones::divingpad(course, ball, 1, "pad1", 0.9, -1);
    EXPECT_DOUBLE_EQ(ball.bounce, 0.9);
    // The pad replaces the forward speed of 3 with the -1 passed in, rather than adding to it.
    EXPECT_DOUBLE_EQ(ball.xv, -1);
    EXPECT_EQ(course.sounds.back(), "snd_trampoline0");
    Place(-100, 100, 1, 1);  // above the pad
    ball.xv = 3;
    Zones::divingpad(course, ball, 1, "pad1");
    // One unit above the pad is no contact: the bounce is 0.5 and not the 0.9 of the contact
    // before, and the speed is untouched.
    EXPECT_DOUBLE_EQ(ball.bounce, 0.5);
    EXPECT_DOUBLE_EQ(ball.xv, 3);
}

TEST_F(EventZones, ANetPushesBackBelowWhatItRestsOnStifferTowardItsRim) {
    // catch1: radius 60 round (-100, 100), resting on a block 60 high.
    Clip("catch1")->setField("zoffset", 60);
    course.its = 2;
    const struct {
        const char* what;
        double x, above;
        double zforce, zv, elev;
        int blanket;
    } cases[] = {
        {"above the block's top", -100, 70, 0, -4, 0, 1},
        {"pressed 10 at the centre", -100, 50, 10 * 0.1, -4 * (1 - 0.12 / 2), 48, 5},
        {"pressed 10 at 90 % of the radius", -46, 50, 10 * 0.45, -4 * (1 - 0.37 / 2), 48, 5},
    };
    // At x = -46 the ball is 54 from the centre, 54 / 60 = 0.9 of the radius. The push grows from
    // 10 * 0.1 = 1 to 10 * 0.45 = 4.5. The damping is shared among the 2 sub-steps: -4 * 0.94 =
    // -3.76 at the centre and -4 * 0.815 = -3.26 near the rim.
    for (const auto& c : cases) {
        Place(c.x, 100, 1, c.above);
        ball.zv = -4;
        EXPECT_TRUE(Zones::catcher(course, ball, 1, "catch1")) << c.what;
        EXPECT_NEAR(ball.zforce, c.zforce, tol) << c.what;
        EXPECT_NEAR(ball.zv, c.zv, tol) << c.what;
        EXPECT_NEAR(ball.elev, c.elev, tol) << c.what;
        EXPECT_DOUBLE_EQ(Clip("catch1")->number("zsurf"), c.above - 60) << c.what;
        EXPECT_EQ(Twin("catch1.blanket")->currentFrame(), c.blanket) << c.what;
    }
    Place(100, -150);
    EXPECT_FALSE(Zones::catcher(course, ball, 1, "catch1"));
    // The last case left the blanket on frame 5, so the net resets its art even when the ball is
    // elsewhere.
    EXPECT_EQ(Twin("catch1.blanket")->currentFrame(), 1);
}

TEST_F(EventZones, ANetDisarmsABurningBomb) {
    Place(-100, 100);
    ball.bombtriggered = true;
    ball.shock = 3.7;
    Zones::catcher(course, ball, 1, "catch1");
    EXPECT_FALSE(ball.bombtriggered);
    EXPECT_EQ(ball.shock, 0);
    // The fixture's glow starts as true, so false proves that the net switched it off.
    EXPECT_FALSE(course.glowing);
    EXPECT_EQ(course.sounds.back(), "snd_bombdisarmed");
}

TEST_F(EventZones, ResizersSetTheTargetOnFirstContact) {
    Place(-100, 100);
    ball.xv = 2;
    Zones::resize(course, ball, 1, "size1", 0.2);
    EXPECT_DOUBLE_EQ(ball.size_target, 0.2);
    EXPECT_DOUBLE_EQ(ball.xv, 0.3);
    EXPECT_EQ(course.sounds, (std::vector<std::string>{"snd_ballshrink", "snd_audiencelaughter0"}));
    // Twelve rays, 30 degrees apart, make the full circle: the first at 30 and the last at 12 * 30
    // = 360.
    ASSERT_EQ(course.dropped.size(), 12u);
    EXPECT_EQ(course.dropped.front(), (std::pair<int, double>{PType::qray, 30}));
    EXPECT_EQ(course.dropped.back(), (std::pair<int, double>{PType::qray, 360}));
    NextSubStep();
    // Set back to 1 by hand so that a second change to 0.2 would show.
    ball.size_target = 1;
    Zones::resize(course, ball, 1, "size1", 0.2);  // still inside: no second change
    EXPECT_DOUBLE_EQ(ball.size_target, 1);
    // A size of 0 is never asked of the ball.
    Place(-100, 100);
    Zones::resize(course, ball, 1, "size1", 0);
    // The request is raised to the smallest size the ball may have.
    EXPECT_DOUBLE_EQ(ball.size_target, BallManager::size_min);
}

TEST_F(EventZones, PortalsSendTheBallOnAtItsSpeed) {
    Place(-100, 100);
    ball.speed = 2;
    // Frame 30 is 1000 ms, so the ready time of 1400 further down is 400 ms after the portal.
    course.sessionFrame = 30;
    Zones::portal(course, ball, 1, "portal1", 10, 20, 630, 6, 90, 1);
    EXPECT_DOUBLE_EQ(ball.xp, 10);
    EXPECT_DOUBLE_EQ(ball.zp, 630);
    EXPECT_EQ(ball.cfloor, 6);
    // The ball leaves with 0.85 of its speed, 2 * 0.85 = 1.7, and the angle of 90 points along +x.
    EXPECT_NEAR(ball.xv, 1.7, tol);
    EXPECT_NEAR(ball.yv, 0, tol);
    EXPECT_DOUBLE_EQ(ball.zv, 4);
    EXPECT_DOUBLE_EQ(ball.ozp, 630);  // the launch snapshot
    EXPECT_DOUBLE_EQ(course.readytime, 1400);
    EXPECT_EQ(course.mode, Mode::inmodel);
}

// Place makes each of the three visits a new entry, so the single count and sound come from the
// stone being remembered, not from the entry rule.
TEST_F(EventZones, AStoneCountsOnceAndTheFifthLiftsTheBall) {
    for (int i = 0; i < 3; ++i) {
        Place(-100, 100);
        Zones::stone(course, ball, 1, "stone1", 1);
    }
    EXPECT_EQ(course.stones, 1);
    EXPECT_EQ(course.sounds, std::vector<std::string>{"stone1"});
    // Four are set by hand and a second stone is used, as the first has been counted already and
    // could not bring the fifth.
    course.stones = 4;
    Place(-100, 100, 1, 0);
    ball.xv = 2;
    Zones::stone(course, ball, 1, "stone2", 2);
    EXPECT_EQ(course.stones, 5);
    EXPECT_DOUBLE_EQ(ball.xp, 433);
    // The last position moves along with the ball, so the jump does not read as a huge step.
    EXPECT_DOUBLE_EQ(ball.lyp, 38);
    EXPECT_DOUBLE_EQ(ball.zp, 180);
    EXPECT_DOUBLE_EQ(ball.xv, 0);
    EXPECT_DOUBLE_EQ(ball.zv, 2);
}

}  // namespace
}  // namespace nf
