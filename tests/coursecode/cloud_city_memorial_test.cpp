/*
 * Checks the memorial's candle and balloon rules on small clips built here instead of the course
 * art. The ball's candle mode and the ring's target frame are plain lookups, so tables cover them.
 * CandleRing carries its eased frame from call to call, which makes the order of the ring test's
 * steps matter. The balloon functions are called without an object and work on the clips, so that
 * test moves the first balloon by hand to reach each height.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_random.h"
#include "coursecode/cloud_city_memorial.h"
#include "enums/play.h"
#include "runtime/art/symbol_builder.h"

namespace nf {
namespace {

using rt::symbols::clipDef;
using rt::symbols::place;

// Being lit outranks being set up: the row with both flags true gives normal, not candle. The
// propellor and fireball rows show that a special mode passes through.
TEST(CloudCityCandleMode, ThePlainBallIsACandleOnlyUntilTheCandlesAreLit) {
    const struct {
        int mode;
        bool setUp, lit;
        int after;
    } cases[] = {
        {BMode::normal, true, false, BMode::candle},
        {BMode::candle, false, false, BMode::candle},     // stays a candle while lighting
        {BMode::candle, false, true, BMode::normal},
        {BMode::normal, true, true, BMode::normal},       // a hole restored after the lighting
        {BMode::propellor, true, false, BMode::propellor},
        {BMode::fireball, false, true, BMode::fireball},
        {BMode::normal, false, false, BMode::normal},
    };
    for (const auto& k : cases)
        EXPECT_EQ(CandleBallMode(k.mode, k.setUp, k.lit), k.after) << k.mode << k.setUp << k.lit;
}

// The rows lie 100 units from the centre (-63, 115). The frames match the ball's angle with y
// downward, less 45 and wrapped to one turn: down is 90 - 45 = 45, right is 0 - 45, so 315.
TEST(CloudCityCandleRing, TheRingFacesTheBallRoundTheMemorial) {
    const struct {
        double x, y;
        int frame;
    } cases[] = {
        {-63, 215, 45},   // straight down the green from the centre
        {37, 115, 315},   // to the right
        {-63, 15, 225},   // straight up
        {-163, 115, 135}, // to the left
    };
    for (const auto& k : cases) EXPECT_EQ(CandleRing::TargetFrame(k.x, k.y), k.frame) << k.x << "," << k.y;
}

TEST(CloudCityCandleRing, EasesFromWhereItStandsThenBurnsOnOnceLit) {
    // The clip must be longer than frame 1001, the last one expected below, because a jump past
    // the end stops on the last frame.
    rt::Clip ring(clipDef("MemRing", 1400));
    ring.gotoAndStop(100);
    CandleRing r;
    r.Follow(ring, -63, 215);  // target 45: 100 + (45 - 100) * 0.001
    EXPECT_NEAR(r.frm(), 99.945, 1e-9);
    EXPECT_EQ(ring.currentFrame(), 99);
    r.Follow(ring, -63, 215);
    // The share of the gap covered rises from 0.001 to 0.002 on the second call, giving about
    // 99.835.
    EXPECT_NEAR(r.frm(), 99.945 + (45 - 99.945) * 0.002, 1e-9);
    EXPECT_NEAR(r.LoopVolume(), 0.1 + r.frm() * 0.0005, 1e-9);
    EXPECT_NEAR(r.LitAlpha(0.5), r.frm() * 0.003 - 0.03, 1e-9);
    for (int k = 0; k < 3000; ++k) r.Follow(ring, -63, 215);
    EXPECT_EQ(ring.currentFrame(), 45);
    EXPECT_DOUBLE_EQ(r.LoopVolume(), 0.1225);

    CandleRing restored;
    restored.Burn(ring, true);
    EXPECT_DOUBLE_EQ(restored.frm(), 1000.9);
    EXPECT_EQ(ring.currentFrame(), 1000);
    restored.Burn(ring, false);
    EXPECT_EQ(ring.currentFrame(), 1001);
    // Uncapped, the formulas above would give about 2.97 and 0.60 at this frame, so these two
    // values check the upper limits.
    EXPECT_DOUBLE_EQ(restored.LitAlpha(0.5), 0.97);
    EXPECT_DOUBLE_EQ(restored.LoopVolume(), 0.2);
}

std::unique_ptr<rt::Clip> balloons() {
    auto inner = clipDef("BalloonLook", 16);
    auto one = clipDef("Balloon", 70);
    place(*one, inner, 1, 70, "balloon");
    auto anim = clipDef("Course0Anim", 1);
    for (int b = 1; b <= 8; ++b) place(*anim, one, 1, 1, "balloon" + std::to_string(b));
    return std::make_unique<rt::Clip>(anim);
}

rt::Clip& balloon(rt::Clip& anim, int b) { return *anim.childNamed<rt::Clip>("balloon" + std::to_string(b)); }

TEST(CloudCityBalloons, RiseOnOneStringAndPayRespectsOnlyBeforeTheBallLeaves) {
    GameRandom random;
    auto anim = balloons();
    MemorialBalloons::Setup(*anim, random);
    // Each balloon gets its own odd frame, from 1 for the first to 15 for the eighth.
    for (int b = 1; b <= 8; ++b) {
        EXPECT_EQ(balloon(*anim, b).y(), 100);
        EXPECT_EQ(balloon(*anim, b).childNamed<rt::Clip>("balloon")->currentFrame(), 2 * b - 1);
    }
    EXPECT_FALSE(MemorialBalloons::Release(*anim, 2));  // not yet released
    EXPECT_EQ(balloon(*anim, 1).y(), 100);

    balloon(*anim, 1).setY(150);
    EXPECT_FALSE(MemorialBalloons::Release(*anim, 3));
    EXPECT_DOUBLE_EQ(balloon(*anim, 1).y(), 149.1);
    // The first balloon rises 0.9 a call and the others hang 150 apart below it, so setting its
    // height places the whole string.
    EXPECT_DOUBLE_EQ(balloon(*anim, 8).y(), 149.1 + 7 * 150);

    // The last balloon passes y = -50 once the first is above y = -1100.
    balloon(*anim, 1).setY(-1101);
    EXPECT_FALSE(MemorialBalloons::Release(*anim, 6));  // the ball has flown out: too late
    balloon(*anim, 1).setY(-1101);
    // From -1101 the first goes to -1101.9, and the eighth, 1050 lower, to -51.9, just past -50.
    EXPECT_TRUE(MemorialBalloons::Release(*anim, 5));
    EXPECT_NEAR(balloon(*anim, 8).y(), -51.9, 1e-9);
    EXPECT_DOUBLE_EQ(balloon(*anim, 1).x(), 0.8);  // above y = -310 they drift right
    EXPECT_DOUBLE_EQ(balloon(*anim, 8).x(), 0);

    MemorialBalloons::Flown(*anim);
    EXPECT_EQ(balloon(*anim, 8).childNamed<rt::Clip>("balloon")->currentFrame(), 16);
}

}  // namespace
}  // namespace nf
