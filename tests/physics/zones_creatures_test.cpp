/*
 * Puts a ball at a chosen spot, height and speed on the zone greens, sets the clock by frame
 * number, calls one creature zone and checks what it did. Captures, sounds and lost balls are read
 * from the fixture's recording course, shoves from the ball, and the art from the labels of the
 * twins. Each Place starts a fresh sub-step, while captures, sounds and poke counts run on until a
 * test clears them. The order of the cases therefore matters wherever a loop compares a running
 * total.
 */
#include "physics/zones_creatures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/global_record.h"
#include "enums/collections.h"
#include "physics/zone_fixture.h"

namespace nf {
namespace {

class CreatureZones : public ZoneTest {
protected:
    // The clock moves in whole frames, 30 to the second, so a time is rounded to the nearest one:
    // 533.3 ms becomes frame 16 and 600 ms frame 18.
    void At(double ms) { course.sessionFrame = static_cast<int>(std::lround(ms * 30 / 1000)); }
};

TEST_F(CreatureZones, ALionsMouthIsOpenForItsWindowOfEachPeriod) {
    // Period 1700 ms: open while the clock mod 1700 is at most 0.3·1700 + offset.
    const struct {
        int foffset;
        double ms;
        bool open;
    } cases[] = {
        {0, 0, true},   {0, 500, true},    {0, 533.3, false}, {0, 1666.7, false}, {0, 1700, true},
        {0, 2200, true}, {0, 2233.3, false}, {90, 600, true},  {90, 633.3, false}, {270, 766.7, true},
    };
    Place(100, -150);  // far from the mouth
    // With offset 0 the limit is 510 ms: 500 is open, 533.3 is shut, and 2200 mod 1700 gives 500,
    // open again. With offset 90 the limit is exactly 600, which still counts as open.
    for (const auto& c : cases) {
        At(c.ms);
        EXPECT_EQ(Zones::Lion(course, ball, 1, "lion1", 1700, c.foffset), c.open) << c.foffset << " " << c.ms;
    }
    EXPECT_TRUE(course.captures.empty());
}

TEST_F(CreatureZones, ALionSwallowsOnlyABallInsideAsItShuts) {
    Place(-100, 100);
    At(0);
    ASSERT_TRUE(Zones::Lion(course, ball, 1, "lion1", 1700, 0));
    EXPECT_EQ(Twin("arena2.lion1")->currentLabel(), "open");
    // 600 ms is past the 510 ms limit, so this call turns the mouth left open at 0 ms to shut with
    // the ball inside it.
    At(600);
    EXPECT_FALSE(Zones::Lion(course, ball, 1, "lion1", 1700, 0));
    ASSERT_EQ(course.captures.size(), 1u);
    EXPECT_EQ(course.captures[0].name, "lion1");
    EXPECT_EQ(course.captures[0].holetype, HoleType::chasm);
    EXPECT_EQ(course.captures[0].delayMs, 800);
    EXPECT_EQ(course.sounds, (std::vector<std::string>{"snd_lionshut", "snd_lionswallow"}));
    EXPECT_EQ(Twin("arena2.lion1")->currentLabel(), "shut");
    // Already shut, a ball rolling in is not swallowed.
    course.mode = Mode::inplay;
    // With the mode put back in play, it is the mouth being shut already that keeps the count at
    // 1.
    At(700);
    Zones::Lion(course, ball, 1, "lion1", 1700, 0);
    EXPECT_EQ(course.captures.size(), 1u);
    EXPECT_TRUE(Clip("lion1")->field("closed").flag());
    // A mouth with no period never shuts.
    EXPECT_TRUE(Zones::Lion(course, ball, 1, "lion1", 0, 0));
    EXPECT_EQ(course.captures.size(), 1u);
}

TEST_F(CreatureZones, TheLizardAndTheOriginTakeOnlyASlowBall) {
    std::vector<int> unlocked;
    Reward::hooks.achievementUnlocked = [&](int index) { unlocked.push_back(index); };
    const struct {
        double speed;
        int mode;
        bool taken;
    } cases[] = {{0.5, BMode::normal, false}, {0.3, BMode::fireball, false}, {0.3, BMode::normal, true}};
    // Captures are not cleared between rounds, so the case that is taken has to stand last: the
    // expected counts run 0, 0, 1.
    for (const auto& c : cases) {
        Place(-100, 100);
        ball.speed = c.speed;
        ball.ball_mode = c.mode;
        Zones::lizard(course, ball, 1, "lizard1");
        EXPECT_EQ(course.captures.size(), c.taken ? 1u : 0u) << c.speed;
    }
    EXPECT_EQ(course.captures[0].delayMs, 400);
    EXPECT_EQ(Twin("arena2.lizard")->currentLabel(), "bite");
    EXPECT_EQ(unlocked, std::vector<int>{AchType::lizard});

    // The limit itself is too fast: 0.4 leaves the ball alone and 0.39 loses it. The count returns
    // to 0 each round, so it shows one call only.
    for (const auto& [speed, lost] : {std::pair{0.4, 0}, {0.39, 1}}) {
        Place(-100, 100);
        ball.speed = speed;
        course.vapourised = 0;
        Zones::origin(course, ball, 1, "origin1");
        EXPECT_EQ(course.vapourised, lost) << speed;
    }
}

TEST_F(CreatureZones, APawShovesTheBallAwayEverySubStep) {
    // zoo01: reach 60 round (-100, 100). The ball 30 toward -y of it.
    course.its = 2;
    At(1000);
    Place(-100, 70);
    ball.xv = 1;
    Zones::zoo(course, ball, 1, "zoo01", 1);
    EXPECT_NEAR(ball.xv, 0.55, 1e-9);
    // The ball lies straight toward -y of the centre, so the shove has no x part.
    EXPECT_NEAR(ball.xforce, 0, 1e-9);
    EXPECT_NEAR(ball.yforce, -2.8, 1e-9);
    // The art is put at the ball, not at the paw's centre: the fixture's mapping doubles (-100,
    // 70) to (-200, 140).
    EXPECT_DOUBLE_EQ(course.zoolash->x(), -200);
    EXPECT_DOUBLE_EQ(course.zoolash->y(), 140);
    EXPECT_NEAR(course.zoolash->rotation(), -97, 1e-9);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(*course.zoolash->childByName("hand")).currentLabel(), "jag");
    EXPECT_EQ(course.sounds, (std::vector<std::string>{"snd_jagclaw", "Sft_Hit"}));
    // Within 120 ms no second swipe, the shove all the same.
    course.sounds.clear();
    // The clock has not moved since the swipe. The force comes out as -2.8 again, not -5.6, so the
    // two calls do not add up.
    Place(-100, 70);
    Zones::zoo(course, ball, 1, "zoo01", 1);
    EXPECT_TRUE(course.sounds.empty());
    EXPECT_NEAR(ball.yforce, -2.8, 1e-9);
    // Out of reach, too high, on its very centre (no direction to shove in), or an unknown animal.
    Place(-100, 35);
    // At y = 35 the ball is 65 from the centre, 5 past the reach.
    Zones::zoo(course, ball, 1, "zoo01", 1);
    EXPECT_DOUBLE_EQ(ball.yforce, 0);
    Place(-100, 70, 1, 50);
    Zones::zoo(course, ball, 1, "zoo01", 1);
    EXPECT_DOUBLE_EQ(ball.yforce, 0);
    Place(-100, 100);
    Zones::zoo(course, ball, 1, "zoo01", 1);
    EXPECT_DOUBLE_EQ(ball.xforce, 0);
    EXPECT_DOUBLE_EQ(ball.yforce, 0);
    // Unlike the three cases above, animal 7 still shoves, with the same force as animal 1.
    At(2000);
    Place(-100, 70);
    Zones::zoo(course, ball, 1, "zoo01", 7);
    EXPECT_NEAR(ball.yforce, -2.8, 1e-9);
}

TEST_F(CreatureZones, TheSeventhPokeInARowLosesTheBall) {
    // A poke counts when more than 100 ms passed since the last; more than 400 ms starts over.
    const struct {
        int gapFrames;
        int lostAtCall;  // 0: never lost
    } cases[] = {{4, 7}, {2, 13}, {15, 0}};
    // Four frames are 133 ms, so each call counts and the seventh loses the ball. Two frames are
    // 67 ms, so every other call counts and the seventh poke falls on call 1 + 2 * 6 = 13. Fifteen
    // frames are 500 ms, so the run starts over each time.
    for (const auto& c : cases) {
        ball.poked = 0;
        ball.stopwatch_poked = -1000;
        course.vapourised = 0;
        int lostAt = 0;
        for (int i = 1; i <= 20 && lostAt == 0; ++i) {
            course.sessionFrame = 30 + i * c.gapFrames;
            Place(-100, 70);
            Zones::zoo(course, ball, 1, "zoo01", 0);
            if (course.vapourised > 0) lostAt = i;
        }
        EXPECT_EQ(lostAt, c.lostAtCall) << c.gapFrames;
    }
}

TEST_F(CreatureZones, FivePokesAfterOneStrokeGiveTheTripsTheirCrystalBall) {
    course.abstractmode = true;
    for (int i = 1; i <= 5; ++i) {
        // After rounding, the calls lie 13 or 14 frames apart, at least 433 ms. That is over the
        // 400 ms that ends a run, so the pokes never add up to a lost ball, yet the count kept per
        // stroke still reaches 5.
        At(1000 + i * 450);
        Place(-100, 70);
        Zones::zoo(course, ball, 1, "zoo01", 2);
    }
    EXPECT_EQ(ball.pokedafterstroke, 5);
    EXPECT_EQ(GlobalRecord::entry("ballskin", BSkin::crystal), 0);
}

}  // namespace
}  // namespace nf
