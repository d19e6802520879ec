#include <gtest/gtest.h>

#include "shell/screen_geometry.h"

namespace nf::geometry {
namespace {

struct ScreenCase {
    const char* name;
    int w, h, dpi;
    double range, widthCoordinate, cappedUI;
    rt::ScaleMode mode;
};

TEST(ScreenGeometry, ScreensOfManyShapes) {
    const ScreenCase cases[] = {
        // 6.1-inch 19.5:9 phone: full range, interface anchored 71 units in from each side.
        {"19.5:9 phone", 2532, 1170, 460, 1, 2434.6153846, 2295, rt::ScaleMode::ShowAll},
        // 16:9 lies just below the cropping limit.
        {"16:9 phone", 1920, 1080, 440, 1, 2000, 2000, rt::ScaleMode::NoBorder},
        {"ratio 1.78", 1780, 1000, 400, 1, 2002.5, 2002.5, rt::ScaleMode::ShowAll},
        // 11-inch tablet at ratio 1.43: raw range about 0.36, capped to 0.25.
        {"11-inch 1.43 tablet", 2388, 1668, 264, 0.25, 1610.6115, 1610.6115, rt::ScaleMode::NoBorder},
        {"13.4-inch or more", 2800, 1750, 240, 0, 1800, 1800, rt::ScaleMode::NoBorder},
        {"4:3 tablet", 2048, 1536, 264, 0.25, 1500, 1500, rt::ScaleMode::NoBorder},
        {"square-ish or portrait", 1170, 2532, 460, 0.1, 519.8459, 519.8459, rt::ScaleMode::NoBorder},
    };
    for (const ScreenCase& c : cases) {
        const Metrics m = Measure(c.w, c.h, c.dpi);
        EXPECT_NEAR(m.screenRange, c.range, 1e-6) << c.name;
        EXPECT_NEAR(WidthCoordinate(m.screenratio), c.widthCoordinate, 1e-3) << c.name;
        EXPECT_NEAR(WidthCappedUI(m.screenratio), c.cappedUI, 1e-3) << c.name;
        EXPECT_EQ(StageScaleFor(m.screenratio), c.mode) << c.name;
    }
}

TEST(ScreenGeometry, RangeCapsByRatio) {
    EXPECT_NEAR(RangeFor(11, 1.6), 0.3582089552, 1e-9);
    EXPECT_DOUBLE_EQ(RangeFor(5, 1.6), 0.55);
    EXPECT_DOUBLE_EQ(RangeFor(5, 1.65), 1);
    EXPECT_DOUBLE_EQ(RangeFor(20, 2), 0);
}

TEST(ScreenGeometry, Placement) {
    const double ratio = 2436.0 / 1125;
    // Anchored within the capped width: 2295 units, not the full 2436.
    const Placement topLeft = UIPlacement(1, ratio, 0, -1, -1, 80, 80, 1);
    EXPECT_NEAR(topLeft.x, -1067.5, 1e-9);
    EXPECT_NEAR(topLeft.y, -482.5, 1e-9);
    EXPECT_NEAR(topLeft.scale, 0.4, 1e-9);
    // On a phone the offsets and the scale grow by 40 %.
    const Placement bottomRight = UIPlacement(1, ratio, 1, 1, 1, -80, -80, 2);
    EXPECT_NEAR(bottomRight.x, 1035.5, 1e-9);
    EXPECT_NEAR(bottomRight.y, 450.5, 1e-9);
    EXPECT_NEAR(bottomRight.scale, 1.12, 1e-9);
    // In a layer scaled by 2, distances halve so the clip keeps its place on the screen.
    const Placement scaled = UIPlacement(2, ratio, 0, -1, -1, 80, 80, 1);
    EXPECT_NEAR(scaled.x, -533.75, 1e-9);
    EXPECT_NEAR(scaled.y, -241.25, 1e-9);
    EXPECT_NEAR(scaled.scale, 0.2, 1e-9);

    const rt::Point topRight = CornerPlacement(1, ratio, -300, 120, 1);
    EXPECT_NEAR(topRight.x, 847.5, 1e-9);
    EXPECT_NEAR(topRight.y, -442.5, 1e-9);

    EXPECT_TRUE(InMargin({10, 500}, ratio, 25));
    EXPECT_TRUE(InMargin({2420, 500}, ratio, 25));
    EXPECT_TRUE(InMargin({1000, 1110}, ratio, 25));
    EXPECT_FALSE(InMargin({1000, 500}, ratio, 25));
}

}  // namespace
}  // namespace nf::geometry
