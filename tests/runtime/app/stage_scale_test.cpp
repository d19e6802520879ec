/*
 * Checks the matrix that places a design area in a window, for each listed pair of scale mode and
 * alignment. The two candidate scales here are 1920 / 2436, about 0.788, and 1080 / 1125 = 0.96.
 * ShowAll takes the smaller, NoBorder the larger, and ExactFit one for each axis.
 */
#include "runtime/app/stage_scale.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(StageScale, ModesAndAlignmentsPlaceTheDesignArea) {
    // A 2436 x 1125 design area on a 16:9 window of 1920 x 1080.
    const struct {
        ScaleMode mode;
        StageAlign align;
        Matrix expected;
    } cases[] = {
        {ScaleMode::ShowAll, StageAlign::TopLeft, {1920 / 2436.0, 0, 0, 1920 / 2436.0, 0, 0}},
        {ScaleMode::NoBorder, StageAlign::TopLeft, {0.96, 0, 0, 0.96, 0, 0}},
        {ScaleMode::ExactFit, StageAlign::TopLeft, {1920 / 2436.0, 0, 0, 0.96, 0, 0}},
        {ScaleMode::ShowAll, StageAlign::Centre, {1920 / 2436.0, 0, 0, 1920 / 2436.0, 0, (1080 - 1125 * 1920 / 2436.0) / 2}},
        {ScaleMode::NoBorder, StageAlign::Centre, {0.96, 0, 0, 0.96, (1920 - 2436 * 0.96) / 2, 0}},
        {ScaleMode::NoScale, StageAlign::TopLeft, {1, 0, 0, 1, 0, 0}},
        {ScaleMode::NoScale, StageAlign::Centre, {1, 0, 0, 1, (1920 - 2436) / 2.0, (1080 - 1125) / 2.0}},
    };
    for (const auto& c : cases) {
        const Matrix m = stageToWindow(c.mode, c.align, 2436, 1125, 1920, 1080);
        EXPECT_NEAR(m.a, c.expected.a, 1e-12);
        EXPECT_NEAR(m.d, c.expected.d, 1e-12);
        // Centring halves what is left over, which is negative when the area overflows: NoBorder
        // gives (1920 - 2338.56) / 2 = -209.28.
        EXPECT_NEAR(m.tx, c.expected.tx, 1e-9);
        EXPECT_NEAR(m.ty, c.expected.ty, 1e-9);
        EXPECT_EQ(m.b, 0);
        EXPECT_EQ(m.c, 0);
    }
}

TEST(StageScale, TheInverseTakesAWindowPixelBackToTheStage) {
    const Matrix m = stageToWindow(ScaleMode::NoBorder, StageAlign::Centre, 2436, 1125, 1280, 1024);
    // With a scale of about 0.910 the point lands near x = -196, left of the window, and must
    // still come back unchanged.
    const Point p = m.inverted().apply(m.apply({300, 700}));
    EXPECT_NEAR(p.x, 300, 1e-9);
    EXPECT_NEAR(p.y, 700, 1e-9);
}

TEST(StageScale, AnEmptyWindowShowsNothing) {
    // A width of 0 gives a zero scale, which cannot be inverted.
    EXPECT_EQ(stageToWindow(ScaleMode::ShowAll, StageAlign::Centre, 2436, 1125, 0, 720), Matrix::scaling(0, 0));
}

}  // namespace
}  // namespace rt
