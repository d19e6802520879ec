// The painter: art drawn from its curves covers what its hit-test rings cover, a point closed on
// itself draws (and hits) a dot shaped by the cap, and a colour transform acts on every colour of
// a gradient's ramp; a path drawn into a small window shows there as the whole path does.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "draw_fixtures.h"
#include "image_compare.h"
#include "runtime/draw/vector_painter.h"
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

// `art` painted at `scale` onto a fresh w x h canvas, only inside `window` (device pixels).
std::shared_ptr<BitmapData> paintedIn(const VectorShape& art, double scale, int w, int h, const Rect& window) {
    auto canvas = std::make_shared<BitmapData>(w, h);
    cairo_t* cr = cairo_create(canvas->surface());
    cairo_rectangle(cr, window.x, window.y, window.width, window.height);
    cairo_clip(cr);
    cairo_scale(cr, scale, scale);
    DrawContext dc;
    dc.cr = cr;
    dc.toDevice = Matrix::scaling(scale, scale);
    dc.clip = window;
    paintVectorShape(art, dc);
    cairo_destroy(cr);
    cairo_surface_flush(canvas->surface());
    return canvas;
}

// Curves far from the window are drawn as their chords there: the fill and the stroke's joins and
// caps must not change a pixel inside it, wherever the window lies against the outline.
TEST(VectorPainter, APathPaintedIntoASmallWindowShowsThereAsTheWholePathDoes) {
    ShapePath blob;  // lobes, and a sharp corner at (60, 10) whose miter reaches far out
    blob.commands = {move(10, 30),  cubic(10, 5, 40, 0, 60, 10), cubic(50, 30, 75, 45, 70, 55),
                     quad(40, 75, 15, 55), cubic(0, 45, 5, 35, 10, 30), close()};
    blob.fill.kind = Fill::Kind::Solid;
    blob.fill.argb = 0xFF3060C0;
    ShapePath line;  // an open curve with square caps
    line.commands = {move(5, 5), cubic(20, -5, 30, 20, 45, 8)};
    line.stroke = Stroke{};
    line.stroke->width = 3;
    line.stroke->cap = Stroke::Cap::Square;
    line.stroke->argb = 0xFFE02020;
    struct Case {
        const char* name;
        Stroke::Join join;
        double width;  // of the blob's outline; 0: filled only
    };
    const Case cases[] = {
        {"filled", Stroke::Join::Round, 0},
        {"round joins", Stroke::Join::Round, 4},
        {"miter joins", Stroke::Join::Miter, 6},
        {"bevel joins", Stroke::Join::Bevel, 6},
    };
    const Rect windows[] = {
        {90, 90, 12, 12},    // deep inside the blob, away from every curve
        {186, 22, 6, 6},     // beyond the corner, where only its miter reaches
        {40, 150, 30, 8},    // across the lower edge
        {0, 0, 40, 40},      // the open curve's start and its cap
        {200, 190, 16, 16},  // outside everything
    };
    constexpr double kScale = 3;
    constexpr int kW = 240, kH = 240;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorShape art;
        art.paths = {blob, line};
        if (c.width > 0) {
            art.paths[0].stroke = Stroke{};
            art.paths[0].stroke->width = c.width;
            art.paths[0].stroke->join = c.join;
            art.paths[0].stroke->argb = 0xC0204010;
        }
        for (ShapePath& p : art.paths) p.flatten();
        const auto whole = paintedIn(art, kScale, kW, kH, {0, 0, kW, kH});
        for (const Rect& window : windows) {
            SCOPED_TRACE(testing::Message() << "window at " << window.x << ", " << window.y);
            const auto part = paintedIn(art, kScale, kW, kH, window);
            // cairo's clip alone moves an edge pixel's coverage by a few levels; a curve lost or a
            // join or cap cut short changes whole pixels.
            int differing = 0;
            for (int y = static_cast<int>(window.y); y < window.bottom(); ++y)
                for (int x = static_cast<int>(window.x); x < window.right(); ++x)
                    if (!drawtest::near(part->getPixel32(x, y), whole->getPixel32(x, y), 8)) ++differing;
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace
}  // namespace rt
