#include "course/ramp_guides.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nf {
namespace {

// A ramp zone of `w` × `h` model units centred on model (0, 0), inside hidden floors that stand
// eight times larger at the stage centre, as the course holds them.
struct Ramp {
    Ramp(double w, double h) {
        floors->setScale(8);
        floors->setPosition(1218, 562.5);
        clip->graphics().beginFill(0xFFFFFF);
        clip->graphics().drawRect(-w / 2, -h / 2, w, h);
        clip->graphics().endFill();
        floors->addChild(clip);
    }
    std::shared_ptr<rt::Container> floors = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Shape> clip = std::make_shared<rt::Shape>();
};

const GreenProjection projection = GreenProjection::turnedBy(38, 0.48, 0.3);
const HitTestSpace stage{2436, 1125};

TEST(RampGuides, ARampIsTracedOnlyWhileThePlainGreenShows) {
    rt::Container layer;
    RampGuides guides(layer);
    Ramp ramp(40, 30);
    const auto slope = [](double dx, double) { return 0.5 + dx / 80; };
    guides.GridScan(slope, projection, stage, *ramp.floors, *ramp.clip, 1, 100);
    EXPECT_FALSE(guides.drawn);
    EXPECT_TRUE(guides.shape->bounds(nullptr).isEmpty());

    guides.active = true;
    guides.GridScan(slope, projection, stage, *ramp.floors, *ramp.clip, 1, 100);
    EXPECT_TRUE(guides.drawn);
    const rt::Rect b = guides.shape->bounds(nullptr);
    // The ramp's corners on floor 1, lifted by up to its full height (the outer samples lie on
    // the ramp's edge, which a point test leaves out).
    const rt::Point left = projection.flat(-20, 15, 100);
    EXPECT_NEAR(b.x, left.x, 4);
    EXPECT_LT(b.y, projection.flat(20, -15, 100).y - 5);

    guides.ClearLine();
    EXPECT_TRUE(guides.shape->bounds(nullptr).isEmpty());
    EXPECT_FALSE(guides.done);
}

TEST(RampGuides, ARampNarrowerThanOneCellLeavesTheLinesFinite) {
    rt::Container layer;
    RampGuides guides(layer);
    guides.active = true;
    Ramp tiny(3, 2);  // less than one 4 × 3 cell each way
    guides.GridScan([](double, double) { return 1.0; }, projection, stage, *tiny.floors, *tiny.clip, 2, 50);
    EXPECT_TRUE(guides.drawn);
    Ramp ramp(40, 30);
    guides.GridScan([](double, double) { return 0.5; }, projection, stage, *ramp.floors, *ramp.clip, 2, 50);
    const rt::Rect b = guides.shape->bounds(nullptr);
    ASSERT_FALSE(b.isEmpty());
    EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) && std::isfinite(b.height));
    EXPECT_GT(b.x, -30);
}

}  // namespace
}  // namespace nf
