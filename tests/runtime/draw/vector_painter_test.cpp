// The painter: art drawn from its curves covers what its hit-test rings cover, a point closed on
// itself draws (and hits) a dot shaped by the cap, and a colour transform acts on every colour of
// a gradient's ramp.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "draw_fixtures.h"
#include "image_compare.h"
#include "runtime/scene/container.h"

namespace rt {
namespace {

PathCommand move(double x, double y) { return {PathCommand::Op::Move, 0, 0, 0, 0, x, y}; }
PathCommand quad(double cx, double cy, double x, double y) { return {PathCommand::Op::Quad, cx, cy, 0, 0, x, y}; }
PathCommand cubic(double ax, double ay, double bx, double by, double x, double y) {
    return {PathCommand::Op::Cubic, ax, ay, bx, by, x, y};
}
PathCommand close() { return {PathCommand::Op::Close}; }

std::shared_ptr<Shape> shapeOf(std::vector<ShapePath> paths) {
    auto art = std::make_shared<VectorShape>();
    for (ShapePath& p : paths) {
        p.flatten();
        art->paths.push_back(std::move(p));
    }
    return std::make_shared<Shape>(art);
}

// The same outline as straight edges through the points the hit tests use.
std::shared_ptr<Shape> ringsOf(const ShapePath& path) {
    ShapePath polygon = path;
    polygon.commands.clear();
    for (size_t r = 0; r < path.flat.rings.size(); ++r) {
        const auto& ring = path.flat.rings[r];
        polygon.commands.push_back(move(ring[0].x, ring[0].y));
        for (size_t i = 1; i < ring.size(); ++i)
            polygon.commands.push_back({PathCommand::Op::Line, 0, 0, 0, 0, ring[i].x, ring[i].y});
        if (path.flat.info[r].closed) polygon.commands.push_back(close());
    }
    return shapeOf({polygon});
}

TEST(VectorPainter, CurvesCoverThePixelsTheirHitRingsCover) {
    ShapePath blob;
    blob.commands = {move(10, 2), cubic(22, 0, 28, 14, 18, 22), quad(6, 30, 3, 14), cubic(0, 6, 4, 3, 10, 2), close()};
    blob.fill.kind = Fill::Kind::Solid;
    blob.fill.argb = 0xFF3060C0;
    blob.stroke = Stroke{};
    blob.stroke->width = 2;
    blob.flatten();
    for (const double scale : {1.0, 3.0, 8.0}) {  // 8: as large as the hit-test copy of the greens
        SCOPED_TRACE(scale);
        auto root = std::make_shared<Container>();
        root->addChild(shapeOf({blob}));
        auto rings = std::make_shared<Container>();
        rings->addChild(ringsOf(blob));
        const int side = static_cast<int>(32 * scale);
        const Matrix view = Matrix::scaling(scale, scale);
        const auto curves = drawtest::rendered(*root, side, side, view);
        const auto polygon = drawtest::rendered(*rings, side, side, view);
        // Only edge pixels may differ, and by less than a quarter of a pixel's coverage.
        const drawtest::ImageDiff d = drawtest::compareImages(*curves, *polygon, 64);
        EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
    }
}

TEST(VectorPainter, APointClosedOnItselfDrawsAndHitsADotShapedByTheCap) {
    struct Case {
        Stroke::Cap cap;
        bool centre, corner;  // at (45, 20), and near the corner of a square dot of width 10
    };
    const Case cases[] = {
        {Stroke::Cap::Round, true, false},
        {Stroke::Cap::Square, true, true},
        {Stroke::Cap::Butt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cap));
        ShapePath dot;
        dot.commands = {move(45, 20), close()};
        dot.stroke = Stroke{};
        dot.stroke->width = 10;
        dot.stroke->cap = c.cap;
        auto root = std::make_shared<Container>();
        auto shape = shapeOf({dot});
        root->addChild(shape);
        const auto canvas = drawtest::rendered(*root, 60, 40);
        EXPECT_EQ(canvas->getPixel32(45, 20) >> 24 == 0xFF, c.centre);
        EXPECT_EQ((canvas->getPixel32(49, 24) >> 24) > 0x80, c.corner);
        EXPECT_EQ(shape->hitTestPoint(45, 20, true), c.centre);
        EXPECT_EQ(shape->hitTestPoint(49, 24, true), c.corner);
    }
}

TEST(VectorPainter, AColourTransformPastTheEndsOfAChannelBendsTheWholeRamp) {
    struct Case {
        const char* name;
        double redMultiplier, redOffset;
        int redAtQuarter, redAtThreeQuarters;  // of a black-to-white ramp
    };
    const Case cases[] = {
        {"doubled: white from halfway", 2, 0, 128, 255},
        {"darkened: black until halfway", 1, -128, 0, 63},
        {"both ends pushed out", 3, -255, 0, 255},
        {"within range: unchanged", 1, 0, 64, 191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<Container>();
        auto ramp = std::make_shared<Shape>();
        ramp->graphics().beginLinearGradientFill({{0, 0xFF000000}, {1, 0xFFFFFFFF}}, {0, 0}, {100, 0});
        ramp->graphics().drawRect(0, 0, 100, 4);
        ramp->graphics().endFill();
        ColorTransform ct;
        ct.redMultiplier = c.redMultiplier;
        ct.redOffset = c.redOffset;
        ramp->setColorTransform(ct);
        root->addChild(ramp);
        const auto canvas = drawtest::rendered(*root, 100, 4);
        EXPECT_NEAR(static_cast<int>((canvas->getPixel32(25, 2) >> 16) & 0xFF), c.redAtQuarter, 4);
        EXPECT_NEAR(static_cast<int>((canvas->getPixel32(75, 2) >> 16) & 0xFF), c.redAtThreeQuarters, 4);
        EXPECT_NEAR(static_cast<int>((canvas->getPixel32(25, 2) >> 8) & 0xFF), 64, 4);  // green untouched
    }
}

}  // namespace
}  // namespace rt
