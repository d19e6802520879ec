// The drawing layer for code: what it records, how fills and lines combine, and that every change
// reaches the owner so that caches above it are redrawn.

#include <gtest/gtest.h>

#include "draw_fixtures.h"
#include "runtime/scene/container.h"

namespace rt {
namespace {

using drawtest::near;

TEST(Graphics, EveryChangeInvalidatesTheOwnerAndItsAncestors) {
    auto parent = std::make_shared<Container>();
    auto shape = std::make_shared<Shape>();
    parent->addChild(shape);
    Graphics& g = shape->graphics();
    const std::function<void()> steps[] = {
        [&] { g.lineStyle(2, 0xFF0000); g.moveTo(0, 0); g.lineTo(10, 0); },
        [&] { g.curveTo(10, 10, 0, 10); },
        [&] { g.cubicCurveTo(0, 20, 10, 20, 10, 30); },
        [&] { g.beginFill(0x00FF00); g.drawCircle(5, 5, 5); },
        [&] { g.drawRect(0, 0, 4, 4); },
        [&] { g.drawEllipse(0, 0, 8, 4); },
        [&] { g.endFill(); },
        [&] { g.clear(); },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const uint64_t own = shape->revision(), above = parent->revision();
        steps[i]();
        EXPECT_GT(shape->revision(), own);
        EXPECT_GT(parent->revision(), above);
    }
    EXPECT_TRUE(g.empty());
}

TEST(Graphics, ShapesHitWhereTheyAreFilledOrStroked) {
    Shape s;
    Graphics& g = s.graphics();
    g.beginFill(0x112233);
    g.drawCircle(0, 0, 10);
    g.drawRect(30, 0, 10, 10);
    g.endFill();
    g.lineStyle(4, 0x000000);
    g.moveTo(0, 50);
    g.lineTo(100, 50);
    g.noLine();
    g.moveTo(0, 80);
    g.lineTo(100, 80);  // no line style: nothing drawn
    struct Case {
        Point p;
        bool hit;
    };
    const Case cases[] = {
        {{0, 0}, true},   {{7, 7}, true},   {{7.2, 7.2}, false}, {{35, 5}, true}, {{41, 5}, false},
        {{50, 51.9}, true}, {{50, 52.1}, false}, {{50, 80}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(s.hitContent(c.p, true), c.hit) << c.p.x << "," << c.p.y;
    const Rect b = s.contentBounds();
    EXPECT_NEAR(b.x, -10, 0.05);
    EXPECT_NEAR(b.y, -10, 0.05);
    EXPECT_NEAR(b.right(), 102, 0.05);
    EXPECT_NEAR(b.bottom(), 52, 0.05);
}

// A hairline is hit as one unit wide; its bounds must hold that unit too, or the box test before
// every exact hit, the parent's bounds and a bitmap cache would all see nothing there.
TEST(Graphics, AHairlineIsBoundedHitAndCachedAsOneUnitWide) {
    auto root = std::make_shared<Container>();
    auto layer = std::make_shared<Container>();
    auto s = std::make_shared<Shape>();
    root->addChild(layer);
    layer->addChild(s);
    s->setPosition(10, 10);
    Graphics& g = s->graphics();
    g.lineStyle(0, 0x000000);
    g.moveTo(0, 0);
    g.lineTo(40, 0);

    const Rect b = s->bounds(root.get());
    EXPECT_NEAR(b.y, 9.5, 1e-9);
    EXPECT_NEAR(b.height, 1, 1e-9);
    EXPECT_NEAR(layer->width(), 41, 1e-9);
    EXPECT_TRUE(s->hitTestPoint(30, 10.4, true));
    EXPECT_FALSE(s->hitTestPoint(30, 10.6, true));

    layer->setCacheAsBitmap(true);
    const auto canvas = drawtest::rendered(*root, 64, 20);
    EXPECT_GT(canvas->getPixel32(30, 10) >> 24, 0u);
}

TEST(Graphics, AFillKeepsGoingWhenTheLineStyleChangesAndLinesShowAboveIt) {
    auto root = std::make_shared<Container>();
    auto s = std::make_shared<Shape>();
    root->addChild(s);
    Graphics& g = s->graphics();
    g.beginFill(0x0000FF);
    g.moveTo(2, 2);
    g.lineStyle(2, 0xFF0000);
    g.lineTo(18, 2);
    g.lineStyle(2, 0x00FF00);
    g.lineTo(18, 18);
    g.noLine();
    g.lineTo(2, 18);
    g.endFill();  // closes the fill back to (2, 2)
    const auto canvas = drawtest::rendered(*root, 20, 20);
    EXPECT_EQ(canvas->getPixel32(10, 10), 0xFF0000FFu);  // one fill across three line styles
    EXPECT_TRUE(near(canvas->getPixel32(10, 2), 0xFFFF0000, 2));
    EXPECT_TRUE(near(canvas->getPixel32(18, 10), 0xFF00FF00, 2));
    EXPECT_EQ(canvas->getPixel32(10, 17), 0xFF0000FFu);  // the unstroked edges stay bare
    EXPECT_EQ(canvas->getPixel32(1, 10), 0u);
}

TEST(Graphics, UnendedFillsShowAndClearForgetsTheStyles) {
    auto root = std::make_shared<Container>();
    auto s = std::make_shared<Shape>();
    root->addChild(s);
    Graphics& g = s->graphics();
    g.beginFill(0xFF0000, 0.5);
    g.moveTo(0, 0);
    g.lineTo(10, 0);
    g.lineTo(10, 10);
    g.lineTo(0, 10);
    auto canvas = drawtest::rendered(*root, 12, 12);
    EXPECT_TRUE(near(canvas->getPixel32(5, 5), 0x80FF0000, 1));

    g.clear();
    g.moveTo(0, 0);
    g.lineTo(10, 10);
    EXPECT_TRUE(g.empty());
    canvas = drawtest::rendered(*root, 12, 12);
    EXPECT_EQ(canvas->getPixel32(5, 5), 0u);
}

}  // namespace
}  // namespace rt
