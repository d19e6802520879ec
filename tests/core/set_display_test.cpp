// Placement, flattening into bitmaps, leader lines and the course art's borders and floors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "runtime/art/symbol.h"
#include "runtime/draw/bitmap.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

// The offset is part of the drawing, while the shape itself stays at 0,0. Code under test must
// therefore go by the bounds, not by the position.
std::shared_ptr<rt::Shape> Box(double x, double y, double w, double h, uint32_t rgb = 0x336699) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<rt::Container> Named(const std::string& name, std::shared_ptr<rt::Container> c = nullptr) {
    if (!c) c = std::make_shared<rt::Container>();
    c->setName(name);
    return c;
}

TEST(SetDisplay, ContentsToBFlattensAtTheScaleWithExtraPixels) {
    struct Case {
        double s;
        bool removechildren;
        int extra;
        int width, height;
    };
    // Each side is the box times the scale plus the extra pixels once: 100 * 2 + 6 = 206 and 50 *
    // 2 + 6 = 106. The extra is in bitmap pixels and is not scaled.
    const Case cases[] = {{2, false, 6, 206, 106}, {1, true, 6, 106, 56}, {2, true, 0, 200, 100}, {0.5, false, 0, 50, 25}};
    for (const Case& c : cases) {
        rt::Container holder;
        holder.addChild(Box(10, 20, 100, 50));
        const auto picture = Set::ContentsToB(holder, c.s, c.removechildren, c.extra);
        ASSERT_TRUE(picture && picture->bitmapData());
        EXPECT_EQ(picture->bitmapData()->width(), c.width);
        EXPECT_EQ(picture->bitmapData()->height(), c.height);
        // The picture is scaled by 1 / s to undo the enlargement, and sits at the box's corner, so
        // it covers the same area as what it replaces.
        EXPECT_DOUBLE_EQ(picture->scaleX(), 1 / c.s);
        EXPECT_DOUBLE_EQ(picture->x(), 10);
        EXPECT_DOUBLE_EQ(picture->y(), 20);
        EXPECT_EQ(holder.childIndex(*picture), 0) << "below the other children";
        EXPECT_EQ(holder.numChildren(), c.removechildren ? 1 : 2);
        EXPECT_EQ(picture->bitmapData()->getPixel32(static_cast<int>(50 * c.s), static_cast<int>(25 * c.s)),
                  0xFF336699u);
        // The last pixel lies in the extra margin and is clear; without a margin it belongs to the
        // box and is opaque.
        EXPECT_EQ(picture->bitmapData()->getPixel32(c.width - 1, c.height - 1) >> 24, c.extra ? 0u : 0xFFu);
    }
}

TEST(SetDisplay, InfoLineTurnsAndEnds) {
    struct Case {
        double x1, y1, x2, y2;
        int radius, gap;
        rt::Point elbow, end;
    };
    // The slanted part covers the shorter distance on both axes, so for 100 by 30 the elbow is at
    // 100 - 30 = 70. A gap of 5 is taken off each axis, giving 95,25. A radius of 50 round 100,30
    // crosses the elbow's level at 100 - sqrt(2500 - 900) = 60, short of 70, so elbow and end meet
    // there. A radius of 20 is less than the height of 30 and never meets that level.
    const Case cases[] = {
        {0, 0, 100, 30, 0, 0, {70, 0}, {100, 30}},     // horizontal run, then 45 degrees down
        {0, 0, 100, -30, 0, 0, {70, 0}, {100, -30}},   // ... and up
        {0, 0, 20, 100, 0, 0, {0, 80}, {20, 100}},     // vertical run
        {50, 50, 30, -50, 0, 0, {50, -30}, {30, -50}},
        {0, 0, 100, 30, 0, 5, {70, 0}, {95, 25}},      // pulled back by the gap
        {0, 0, 100, 30, 50, 0, {60, 0}, {60, 0}},      // ends on the circle at the elbow's level
        {0, 0, 100, 30, 20, 4, {70, 0}, {96, 26}},     // circle too small to reach: the gap counts
    };
    for (const Case& c : cases) {
        const auto [elbow, end] = Set::InfoLinePoints(c.x1, c.y1, c.x2, c.y2, c.radius, c.gap);
        EXPECT_NEAR(elbow.x, c.elbow.x, 1e-9) << c.x2 << "," << c.y2 << " r" << c.radius;
        EXPECT_NEAR(elbow.y, c.elbow.y, 1e-9);
        EXPECT_NEAR(end.x, c.end.x, 1e-9);
        EXPECT_NEAR(end.y, c.end.y, 1e-9);
    }
    rt::Shape line;
    Set::DrawInfoLine(line, 0, 0, 100, 30);
    const rt::Rect b = line.contentBounds();
    EXPECT_LT(b.left(), -1) << "the shadow sits one unit to the left";
    EXPECT_GT(b.bottom(), 31);
    // One path for the shadow and one for the line.
    EXPECT_EQ(line.graphics().content().paths.size(), 2u);
}

// Passed to Set in place of a real course, so those functions must be templates that use these
// member names; renaming one breaks the build. floors is the collision side, visgreens the drawn
// twin.
struct FakeCourse {
    std::shared_ptr<rt::Container> floors;
    std::shared_ptr<rt::Container> visgreens;
    double boffsetx = 0, boffsety = 0;
};

// Greens with a temporary border "gate" of three frames on floor 2's border layer.
std::shared_ptr<rt::Container> Greens(std::shared_ptr<rt::Clip>& gate) {
    // TempBorder has to find the clip by names along l2b, mov, temps and gate. The caller gets the
    // clip back through the reference, to read its frame later.
    auto def = std::make_shared<rt::SymbolDef>();
    def->totalFrames = 3;
    gate = std::make_shared<rt::Clip>(def);
    gate->setName("gate");
    auto temps = Named("temps");
    temps->addChild(gate);
    auto mov = Named("mov");
    mov->addChild(temps);
    auto layer = Named("l2b");
    layer->addChild(mov);
    auto greens = std::make_shared<rt::Container>();
    greens->addChild(Named("l2"));
    greens->addChild(layer);
    greens->addChild(Named("l3"));
    greens->addChild(Named("l3b"));
    return greens;
}

TEST(SetDisplay, TempBorderFramesAndResult) {
    struct Case {
        bool closed;
        int frame;
        bool alsovisible;
        int collisionFrame, visibleFrame;
    };
    // Frame 0 lets the closed flag choose: 2 for closed, 1 for open. Any other frame given here
    // wins over the flag.
    const Case cases[] = {
        {true, 0, true, 2, 2}, {false, 0, true, 1, 1}, {true, 3, true, 3, 3}, {false, 3, true, 3, 3},
        {true, 0, false, 2, 3},  // the visible twin keeps its frame
    };
    for (const Case& c : cases) {
        std::shared_ptr<rt::Clip> gate, twin;
        FakeCourse course{Greens(gate), Greens(twin)};
        // Both clips start out playing on frame 3, so a twin that is left alone can be told from
        // one that was set, and the check on isPlaying shows that the gate was stopped.
        gate->gotoAndPlay(3);
        twin->gotoAndPlay(3);
        EXPECT_EQ(Set::TempBorder(course, 2, "gate", c.closed, c.frame, c.alsovisible), c.closed);
        EXPECT_EQ(gate->currentFrame(), c.collisionFrame);
        EXPECT_EQ(twin->currentFrame(), c.visibleFrame);
        EXPECT_FALSE(gate->isPlaying());
    }
    FakeCourse bare{nullptr, nullptr};
    EXPECT_TRUE(Set::TempBorder(bare, 2, "gate", true)) << "no greens: still the closed flag";
    std::shared_ptr<rt::Clip> gate;
    FakeCourse wrongFloor{Greens(gate), nullptr};
    // There is no layer for floor 5. The result repeats the closed flag and does not tell whether
    // a border was found.
    EXPECT_FALSE(Set::TempBorder(wrongFloor, 5, "gate", false));
}

TEST(SetDisplay, VisFloorShowsBothLayersOfOneFloor) {
    std::shared_ptr<rt::Clip> gate;
    FakeCourse course{nullptr, Greens(gate)};
    // Floor 3 means the pair l3 and l3b; floor 2 must stay as it was.
    Set::VisFloor(course, 3, false);
    EXPECT_FALSE(course.visgreens->childByName("l3")->visible());
    EXPECT_FALSE(course.visgreens->childByName("l3b")->visible());
    EXPECT_TRUE(course.visgreens->childByName("l2")->visible());
    EXPECT_TRUE(course.visgreens->childByName("l2b")->visible());
    Set::VisFloor(course, 3, true);
    EXPECT_TRUE(course.visgreens->childByName("l3b")->visible());
}

TEST(SetDisplay, BallVibrateStaysWithinTheAmount) {
    FakeCourse course;
    Data::rng().reseed(3);
    bool differ = false;
    for (int i = 0; i < 500; ++i) {
        Set::BallVibrate(course, 5);
        EXPECT_GE(course.boffsetx, -5);
        // The range includes -5 but not 5, hence GE below and LT above.
        EXPECT_LT(course.boffsetx, 5);
        EXPECT_GE(course.boffsety, -5);
        EXPECT_LT(course.boffsety, 5);
        // A single draw used for both axes would make the two offsets equal on every pass.
        differ = differ || course.boffsetx != course.boffsety;
    }
    EXPECT_TRUE(differ) << "two draws, not one";
}

TEST(SetDisplay, WidthLimitAdaptMovLowersTheTarget) {
    struct Case {
        int limit;
        bool apply;
        double sctarg, scale;
    };
    // 400 wide at scale 1, heading for 1.5 (600 wide).
    const Case cases[] = {{200, true, 0.5, 0.5}, {200, false, 0.5, 1}, {1000, true, 1.5, 1.5}, {1000, false, 1.5, 1}};
    for (const Case& c : cases) {
        rt::Container clip;
        clip.addChild(Box(0, 0, 400, 10));
        clip.setField("sctarg", 1.5);
        Set::WidthLimitAdaptMov(clip, c.limit, c.apply);
        EXPECT_DOUBLE_EQ(clip.number("sctarg"), c.sctarg) << c.limit << " " << c.apply;
        EXPECT_DOUBLE_EQ(clip.scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(clip.scaleY(), c.scale);
    }
}

TEST(SetDisplay, PlacementHelpers) {
    auto parent = std::make_shared<rt::Container>();
    parent->setPosition(100, 200);
    parent->setScale(2);
    auto reference = std::make_shared<rt::Container>();
    reference->setPosition(10, 10);
    parent->addChild(reference);
    rt::DisplayObject placed;
    Set::objPosLocToGlob(placed, *reference);
    // The reference lies at 100 + 2 * 10 = 120 and 200 + 2 * 10 = 220 globally. Half the screen
    // width and 562.5 are then taken off, as the result is measured from the middle of the screen.
    EXPECT_DOUBLE_EQ(placed.x(), 120 - ShellState::screen.widthCoordinate * 0.5);
    EXPECT_DOUBLE_EQ(placed.y(), 220 - 562.5);

    std::vector<std::shared_ptr<rt::DisplayObject>> list{std::make_shared<rt::DisplayObject>(), nullptr,
                                                         std::make_shared<rt::DisplayObject>()};
    // The limit counts slots, not objects: 2 covers the first object and the null, which is
    // skipped, so the third entry stays visible.
    Set::ArrayVis(list, false, 2);
    EXPECT_FALSE(list[0]->visible());
    EXPECT_TRUE(list[2]->visible());
    // Without further arguments the whole list is shown.
    Set::ArrayVis(list);
    EXPECT_TRUE(list[0]->visible());

    Set::objScale(placed, 0.25);
    EXPECT_EQ(placed.scaleX(), 0.25);
    EXPECT_EQ(placed.scaleY(), 0.25);
    rt::DisplayObject cached;
    Set::CacheAsB(cached, 4);
    EXPECT_TRUE(cached.cacheAsBitmap());
    EXPECT_EQ(cached.cacheScale(), 4);
}

}  // namespace
}  // namespace nf
