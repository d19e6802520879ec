/*
 * Checks three small input helpers without starting a shell: the two-finger zoom, the keyboard
 * counters with their typed text, and the random number generator. The zoom and the keys follow
 * one pattern, in which events change the raw state and a call once a frame turns it into what the
 * game reads. The tests therefore feed events first and call update or Step after them. Times are
 * passed in as milliseconds, so no test waits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/keys.h"
#include "shell/pinch_zoom.h"
#include "shell/xorandom.h"

namespace nf {
namespace {

struct PinchCase {
    const char* name;
    rt::Point p1, p2;      // where the two fingers come down
    rt::Point to1, to2;    // where they are moved before the update
    double start;          // scale target before
    double expected;
};

// The target is multiplied by new distance / old distance and then held within 1 to 2. Closing
// from 400 to 100 at 1.5 gives 0.375, which becomes 1; spreading from 100 to 200 at 1.5 gives 3,
// which becomes 2.
TEST(PinchZoom, ScaleTargetFromTheChangeOfDistance) {
    const PinchCase cases[] = {
        {"closing to half halves the target", {0, 0}, {200, 0}, {50, 0}, {150, 0}, 2, 1},
        {"spreading to twice doubles it", {0, 0}, {100, 0}, {-50, 0}, {150, 0}, 1, 2},
        {"and caps it at 2", {0, 0}, {100, 0}, {-50, 0}, {150, 0}, 1.5, 2},
        {"closing floors it at 1", {0, 0}, {400, 0}, {150, 0}, {250, 0}, 1.5, 1},
        // Two fingers down on one spot have no distance to compare: the target stays put and
        // never becomes a number out of range.
        {"zero distance", {300, 300}, {300, 300}, {350, 300}, {250, 300}, 1.5, 1.5},
    };
    for (const PinchCase& c : cases) {
        PinchZoom pinch;
        pinch.scaleoffset_targ = c.start;
        pinch.TouchBegin(1, c.p1);
        pinch.TouchBegin(2, c.p2);
        // No update runs between the touches and the moves, so the old distance has to come from
        // where the fingers came down.
        pinch.TouchMove(1, c.to1);
        pinch.TouchMove(2, c.to2);
        pinch.update();
        EXPECT_TRUE(pinch.multi) << c.name;
        EXPECT_TRUE(std::isfinite(pinch.scaleoffset_targ)) << c.name;
        EXPECT_NEAR(pinch.scaleoffset_targ, c.expected, 1e-9) << c.name;
    }
}

TEST(PinchZoom, ZeroDistanceRecoversOnceTheFingersPart) {
    PinchZoom pinch;
    pinch.scaleoffset_targ = 1.5;
    pinch.TouchBegin(1, {300, 300});
    pinch.TouchBegin(2, {300, 300});
    pinch.update();
    pinch.TouchMove(2, {400, 300});
    pinch.update();  // the distance before was still 0
    pinch.TouchMove(2, {350, 300});
    pinch.update();  // from 100 to 50
    // 1.5 * 50 / 100 is 0.75, which the floor lifts to 1.
    EXPECT_NEAR(pinch.scaleoffset_targ, 1, 1e-9);
}

TEST(PinchZoom, PanAndTouchOrder) {
    PinchZoom pinch;
    pinch.TouchBegin(1, {0, 0});
    pinch.update();
    EXPECT_FALSE(pinch.multi) << "one finger is no pinch";
    pinch.TouchBegin(2, {100, 0});
    pinch.TouchBegin(3, {500, 500});
    pinch.TouchMove(1, {-20, -10});
    pinch.TouchMove(2, {80, -10});
    pinch.update();
    // The offset runs against the fingers: both moved by -20 and -10, giving +20 and +10. The
    // third finger takes no part.
    EXPECT_DOUBLE_EQ(pinch.offsetx, 20);
    EXPECT_DOUBLE_EQ(pinch.offsety, 10);
    // Lifting the first finger moves the later ones up: 2 and 3 are the pair now.
    pinch.TouchEnd(1);
    ASSERT_EQ(pinch.points().size(), 2u);
    EXPECT_EQ(pinch.points()[0].id, 2);
    pinch.TouchEnd(2);
    pinch.update();
    EXPECT_FALSE(pinch.multi);
}

// A held key counts up by one each Step, and a repeated KeyDown does not start it over. A release
// reads as -1 for exactly one Step and then as 0.
TEST(Keys, CountersAndTypedText) {
    Keys keys;
    keys.KeyDown(65);
    keys.Typed("a", 0);
    keys.Step(0);
    EXPECT_EQ(keys.key[65], 1);
    keys.KeyDown(65);  // a repeat of the held key
    keys.Step(33);
    EXPECT_EQ(keys.key[65], 2);
    keys.KeyUp(65);
    keys.Step(66);
    EXPECT_EQ(keys.key[65], -1);
    keys.Step(99);
    EXPECT_EQ(keys.key[65], 0);
    EXPECT_EQ(keys.keystring, "a");
    keys.Step(2600);
    EXPECT_EQ(keys.keystring, "") << "typed text goes 2.5 s after the last key";
}

TEST(Keys, TypedNumbersAndWords) {
    struct Case {
        std::string typed;
        int number;
    } cases[] = {{"jump12", 12}, {"7", 7}, {"abc", 0}, {"", 0}, {"4x05", 5}};
    // Only the digits at the end count, so "4x05" gives 5 and not 405. Reading clears the text
    // even when it held no number.
    for (const Case& c : cases) {
        Keys keys;
        keys.keystring = c.typed;
        EXPECT_EQ(keys.GetTypedNumber(), c.number) << c.typed;
        EXPECT_EQ(keys.keystring, "");
    }
    Keys keys;
    keys.keystring = "xxhole";
    // The word must stand at the end of the text. A miss has to leave the text alone, or the check
    // for the next word would find nothing.
    EXPECT_FALSE(keys.CheckTyped("holes"));
    EXPECT_EQ(keys.keystring, "xxhole");
    EXPECT_TRUE(keys.CheckTyped("hole"));
    EXPECT_EQ(keys.keystring, "");
}

// The state is xored with itself shifted left 21, right 3 and left 4. The divisor is the largest
// 32-bit value, so a result of exactly 1 is allowed.
TEST(XORandom, SequenceAndRange) {
    XORandom r(1);
    // 1 -> 0x200001 -> 0x240001 -> 0x2640011
    EXPECT_DOUBLE_EQ(r.Next(), 0x2640011 / 4294967295.0);
    XORandom zero(0);
    EXPECT_EQ(zero.Next(), 0) << "a state of 0 stays 0";
    XORandom many(12345);
    for (int i = 0; i < 1000; ++i) {
        const double v = many.Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 1);
    }
}

}  // namespace
}  // namespace nf
