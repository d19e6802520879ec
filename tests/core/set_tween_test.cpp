// The per-frame tweens: fixed fractions of the way, snapping, absent targets, mirrored clips and
// the eased playhead.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/set.h"
#include "runtime/art/symbol.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

TEST(SetTween, MovEasesThirtyPercentAndLandsExactly) {
    rt::DisplayObject clip;
    clip.setField("xptarg", 100);
    // Each call covers 30 percent of what is left: 0 + 30, then 30 + 0.3 × 70 = 51, then 51 + 0.3
    // × 49 = 65.7.
    const double expected[] = {30, 51, 65.7};
    for (double x : expected) {
        Set::TweenMov(clip);
        EXPECT_NEAR(clip.x(), x, 1e-9);
    }
    int calls = 3;
    // The gap is 100 × 0.7^n, about 0.114 after 19 calls and 0.080 after 20, so the landing can
    // come on call 21 at the earliest. The bound of 100 keeps the loop from running forever if the
    // snap is lost.
    while (clip.x() != 100 && calls < 100) {
        const double before = clip.x();
        Set::TweenMov(clip);
        ++calls;
        if (clip.x() == 100) {
            EXPECT_LT(100 - before, 0.1) << "snaps only once within 0.1";
        }
    }
    EXPECT_EQ(clip.x(), 100);
    EXPECT_EQ(clip.y(), 0) << "no yptarg: y untouched";
}

TEST(SetTween, ScaleTargetsAndMirroring) {
    struct Case {
        bool minusScale;  // TweenMinusScaleMov instead of TweenMov
        bool hasTarget;
        double startScale;
        double endScale;
    };
    const Case cases[] = {
        {false, false, -1, -1},   // no sctarg: the scale stays
        {false, true, -1, 0.5},   // TweenMov heads for the target itself
        {true, true, -1, -0.5},   // the mirrored size, mirroring kept
        {true, true, 2, 0.5},
        {true, false, -1, -1},
    };
    for (const Case& c : cases) {
        rt::DisplayObject clip;
        clip.setScale(c.startScale);
        if (c.hasTarget) clip.setField("sctarg", 0.5);
        // Easing alone would only come near the target. The exact comparisons below rely on the
        // final snap, which 200 calls leave ample room for.
        for (int i = 0; i < 200; ++i) c.minusScale ? Set::TweenMinusScaleMov(clip) : Set::TweenMov(clip);
        EXPECT_EQ(clip.scaleX(), c.endScale) << c.minusScale << " from " << c.startScale;
        EXPECT_EQ(clip.scaleY(), c.endScale);
    }
}

TEST(SetTween, ZeroIsATargetAndPosToTargetJumps) {
    rt::DisplayObject clip;
    clip.setPosition(40, 50);
    // If 0 were taken for a missing target, y would stay at 50 instead of going halfway to 25.
    clip.setField("yptarg", 0);
    Set::TweenMov(clip, 0.5);
    EXPECT_DOUBLE_EQ(clip.y(), 25);
    EXPECT_DOUBLE_EQ(clip.x(), 40);
    clip.setField("xptarg", -7);
    Set::PosToTarget(clip);
    EXPECT_DOUBLE_EQ(clip.x(), -7);
    EXPECT_DOUBLE_EQ(clip.y(), 0);
}

TEST(SetTween, AlphaStepsWithoutOvershoot) {
    struct Case {
        double start, target, step;
        std::vector<double> seen;
    };
    // Alpha moves by a fixed step, not a fraction, and the last step is cut short: 0.3 goes to
    // 0.42 and then to 0.5, not 0.54.
    const Case cases[] = {
        {0, 1, 0.12, {0.12, 0.24}},
        {1, 0.9, 0.12, {0.9, 0.9}},
        {0.3, 0.5, 0.12, {0.42, 0.5}},
    };
    for (const Case& c : cases) {
        rt::DisplayObject clip;
        clip.setAlpha(c.start);
        clip.setField("alphatarg", c.target);
        for (double a : c.seen) {
            Set::TweenAlpha(clip, c.step);
            EXPECT_NEAR(clip.alpha(), a, 1e-12);
        }
    }
    rt::DisplayObject untargeted;
    untargeted.setAlpha(0.4);
    Set::TweenAlpha(untargeted);
    EXPECT_DOUBLE_EQ(untargeted.alpha(), 0.4);
}

TEST(SetTween, FramePlayheadKeepsItsFraction) {
    auto def = std::make_shared<rt::SymbolDef>();
    def->totalFrames = 100;
    rt::Clip clip(def);
    clip.setField("frmtarg", 100);
    // The exact positions are 20.8, 36.64 and 49.312, shown rounded. Easing from the rounded frame
    // instead would give 37 + 0.2 × 63 = 49.6 and show frame 50 on the third call.
    for (int frame : {21, 37, 49}) {
        Set::TweenFrame(clip);
        EXPECT_EQ(clip.currentFrame(), frame);
        EXPECT_FALSE(clip.isPlaying());
    }
    EXPECT_NEAR(clip.number("frmcurrent"), 49.312, 1e-9);
    clip.setField("frmtarg", 1);  // a new target eases on from the fraction
    Set::TweenFrame(clip);
    EXPECT_NEAR(clip.number("frmcurrent"), 49.312 - 48.312 * 0.2, 1e-9);
    // 49.312 - 9.6624 is 39.6496, which rounds to 40.
    EXPECT_EQ(clip.currentFrame(), 40);
}

}  // namespace
}  // namespace nf
