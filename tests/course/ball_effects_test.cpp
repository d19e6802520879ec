/*
 * Checks what a ball gives off in one frame, using plain values and no running course. Small
 * builders fill a BallEffectInput, PlanBallEffects turns it into a list of puffs plus vibration,
 * glow and tints, and Check compares that with the expected case. Chance comes in through a draw
 * function, so a constant draw makes each result exact. The chance rule, the candle's flame frame
 * and the altitude line are called directly with their own numbers.
 */
#include "course/ball_effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "enums/collections.h"
#include "enums/particles.h"
#include "enums/play.h"

namespace nf {
namespace {

// An effect fires when draw · n / max(0.5, speed / 2) is strictly below 1. A larger n makes it
// rarer and a higher speed more frequent: at n 5 a still ball needs a draw below 0.1, while at
// speed 4 anything below 0.4 will do.
TEST(BallEffects, FasterBallsWinTheirChancesMoreOften) {
    const struct {
        double n, speed, draw;
        bool fires;
    } cases[] = {
        {5, 0, 0.09, true},    // a still ball: 0.09·5 / 0.5 = 0.9
        {5, 0, 0.1, false},    // exactly 1
        {5, 0.8, 0.09, true},  // slow balls count as 0.5 too
        {5, 4, 0.39, true},    // 0.39·5 / 2 = 0.975
        {5, 4, 0.4, false},
        {12, 10, 0.41, true},  // 0.41·12 / 5 = 0.984
        {12, 10, 0.42, false},
    };
    for (const auto& c : cases) EXPECT_EQ(EffectRate(c.n, c.speed, c.draw), c.fires) << c.n << " " << c.speed << " " << c.draw;
}

// The case tables fill this by position, so the order of the fields matters. A row may stop early:
// what it leaves out expects no effect, and -1 stands for no red tint or no heat offset.
struct EffectCase {
    const char* what;
    BallEffectInput in;
    std::vector<EffectPuff> puffs;
    double vibration = 0;
    bool glow = false;
    bool rainbowPower = false;
    double redTint = -1;
    double heatOffset = -1;
};

BallEffectInput Ball(int mode = BMode::normal) {
    BallEffectInput in;
    in.ballMode = mode;
    return in;
}
BallEffectInput Hot(double heat, bool onRamp = false, bool dead = false) {
    BallEffectInput in;
    in.heat = heat;
    in.onRamp = onRamp;
    in.dead = dead;
    return in;
}
BallEffectInput Shocked(double shock, double heat, int frame) {
    BallEffectInput in;
    in.shockMode = true;
    in.shock = shock;
    in.heat = heat;
    in.frame = frame;
    return in;
}
// The size is fixed at 2, so the puff sizes expected of the skins hold for that size only.
BallEffectInput Skin(int skin, double speed, bool trips = true) {
    BallEffectInput in;
    in.trips = trips;
    in.skin = skin;
    in.speed = speed;
    in.size = 2;
    return in;
}

void Check(const EffectCase& c, const BallEffectFrame& fx) {
    SCOPED_TRACE(c.what);
    // Ends this check on a wrong count, so the loop never reads past the planned puffs. The caller
    // still goes on to its next case.
    ASSERT_EQ(fx.puffs.size(), c.puffs.size());
    for (std::size_t i = 0; i < c.puffs.size(); ++i) {
        EXPECT_EQ(fx.puffs[i].type, c.puffs[i].type) << i;
        EXPECT_NEAR(fx.puffs[i].size, c.puffs[i].size, 1e-9) << i;
        EXPECT_NEAR(fx.puffs[i].offset.x, c.puffs[i].offset.x, 1e-9) << i;
        EXPECT_NEAR(fx.puffs[i].offset.y, c.puffs[i].offset.y, 1e-9) << i;
    }
    EXPECT_NEAR(fx.vibration, c.vibration, 1e-9);
    EXPECT_EQ(fx.glow, c.glow);
    EXPECT_EQ(fx.rainbowPower, c.rainbowPower);
    EXPECT_NEAR(fx.redTint, c.redTint, 1e-9);
    EXPECT_NEAR(fx.heatOffset, c.heatOffset, 1e-9);
}

// With every draw 0 each chance is won and each spread lies at its low end.
TEST(BallEffects, EachModeSkinHeatAndShockGivesOffItsOwnParticlesAndTints) {
    // Heat shakes the ball by 0.8 of its value, 0.5 giving 0.4, and is passed on unchanged as the
    // heat offset; steam joins the smoke only on a ramp. The red tint of a shock is weaker on even
    // frames, 0.42 against 0.7, and gives way to heat when both are present. A lost ball shows
    // none of its heat.
    const EffectCase cases[] = {
        {"a plain ball", Ball(), {}},
        {"fireball", Ball(BMode::fireball), {{PType::smoke, 0.6, {-5, -11}}, {PType::flame, 0.6, {-4, -7}}}},
        {"candle", Ball(BMode::candle), {{PType::smoke, 0.3, {-2, -15}}, {PType::ember, 0.5, {-2, -15}}}},
        {"propeller: its line only", Ball(BMode::propellor), {}},
        {"hot on a ramp", Hot(0.5, true), {{PType::smoke, 0.3, {-5, -2}}, {PType::steam, 0.5, {-5, -2}}}, 0.4, false,
         false, -1, 0.5},
        {"hot off ramps", Hot(0.25), {{PType::smoke, 0.3, {-5, -2}}}, 0.2, false, false, -1, 0.25},
        {"hot but lost", Hot(0.5, false, true), {}},
        {"shocked, odd frame", Shocked(3.6, 0, 1), {}, 0, false, false, 0.7},
        {"shocked, even frame", Shocked(3.6, 0, 2), {}, 0, false, false, 0.42},
        {"barely shocked", Shocked(0.9, 0, 1), {}, 0, false, false, 0},
        {"shocked and hot: the heat shows", Shocked(2, 0.5, 1), {{PType::smoke, 0.3, {-5, -2}}}, 0.4, false, false, -1,
         0.5},
        {"electro at rest", Skin(BType::electro, 0), {{PType::qray, 0.32, {0, 0}}}, 0.3, true},
        {"electro rolling", Skin(BType::electro, 3), {{PType::qray, 0.32, {0, 0}}, {PType::electric, 0.17, {0, 0}}}, 0.3,
         true},
        {"rainbow rolling", Skin(BType::rainbow, 2), {{PType::gene, 0.25, {-5, -2}}}, 0, false, true},
        {"crystal at rest", Skin(BType::crystal, 0), {{PType::sparkle, 0.25, {-5, -5}}}},
        {"grumpy at rest", Skin(BType::grumpy, 0), {{PType::odour, 0.5, {-5, -2}}}},
        {"dung rolling", Skin(BType::dung, 2), {{PType::odour, 0.5, {-5, -2}}, {PType::dirt, 0.17, {0, 0}}}},
        {"gold rolling", Skin(BType::goldball, 1), {{PType::goldglit, 0.07, {0, 0}}}, 0, true},
        {"happy rolling", Skin(BType::happy, 1), {{PType::goldglit, 0.17, {0, 0}}}},
        {"ocean rolling", Skin(BType::oceanglobe, 2), {{PType::water, 0.16, {0, 0}}}},
        {"cheese rolling", Skin(BType::cheese, 2), {{PType::crumbs, 0.28, {0, 0}}}},
        {"pink rolling", Skin(BType::pink, 1), {{PType::noticepop, 0.07, {0, 0}}}},
        {"pink at rest", Skin(BType::pink, 0), {}},
        {"electro outside trips", Skin(BType::electro, 3, false), {}},
    };
    const EffectDraw zero = [] { return 0.0; };
    for (const EffectCase& c : cases) Check(c, PlanBallEffects(c.in, zero));
}

TEST(BallEffects, ChancesLostGiveOffNothingButTheSureEffects) {
    // A draw this high loses the chances of slow balls, so what remains in those rows does not
    // depend on luck: the heat's shaking and offset, and the electro skin's ray, shaking and glow.
    const EffectDraw high = [] { return 0.99; };
    const EffectCase cases[] = {
        {"fireball", Ball(BMode::fireball), {}},
        {"candle", Ball(BMode::candle), {}},
        {"warm on a ramp", Hot(0.2, true), {}, 0.16, false, false, -1, 0.2},
        {"electro at rest", Skin(BType::electro, 0), {{PType::qray, 0.32, {0, 0}}}, 0.3, true},
        {"happy rolling fast", Skin(BType::happy, 30), {{PType::star, 0.75, {0, 0}}}},  // 0.99·12/15 < 1
    };
    for (const EffectCase& c : cases) Check(c, PlanBallEffects(c.in, high));
}

// At a draw of 0.5 a still ball shows frame 11. Moving by 1 in x shifts it three frames the
// opposite way, to 8 or 14, and yv 1 gives 13. The draw adds flicker: 0 gives 13 and 0.99 gives
// 10.
TEST(BallEffects, TheCandleFlameLeansAgainstTheMotion) {
    const struct {
        double xv, yv, draw;
        int frame;
    } cases[] = {
        {0, 0, 0.5, 11}, {1, 0, 0.5, 8}, {-1, 0, 0.5, 14}, {0, 1, 0.5, 13}, {0, 0, 0, 13}, {0, 0, 0.99, 10},
    };
    for (const auto& c : cases) EXPECT_EQ(CandleFlameFrame(c.xv, c.yv, c.draw), c.frame) << c.xv << "," << c.yv;
}

// Dashes are 2 long with gaps of 2, so one starts every 4 units up from the ground: at 20, 16 and
// 12 here. The last would end at 10 but stops at the ball's 11.
TEST(BallEffects, TheAltitudeLineIsDashedUpToTheBallAndAtMostThirtyOneDashes) {
    auto dashes = AltitudeDashes({5, 20}, {5, 11});  // 9 up
    ASSERT_EQ(dashes.size(), 3u);
    EXPECT_DOUBLE_EQ(dashes[0].first.y, 20);
    EXPECT_DOUBLE_EQ(dashes[0].second.y, 18);
    EXPECT_DOUBLE_EQ(dashes[1].first.y, 16);
    EXPECT_DOUBLE_EQ(dashes[2].first.y, 12);
    EXPECT_DOUBLE_EQ(dashes[2].second.y, 11);  // cut at the ball
    for (const auto& d : dashes) EXPECT_DOUBLE_EQ(d.first.x, 5);

    // 300 units would take 75 dashes. The 31st starts 30 · 4 = 120 up and ends at 122, where the
    // line stops short of the ball.
    dashes = AltitudeDashes({0, 300}, {0, 0});
    ASSERT_EQ(dashes.size(), 31u);
    EXPECT_DOUBLE_EQ(dashes.back().second.y, 300 - 122);
    EXPECT_TRUE(AltitudeDashes({0, 0}, {0, 0}).empty());
}

}  // namespace
}  // namespace nf
