// Flattening, fills with holes under both fill rules, strokes as bands, and the tiles a fill covers
// entirely: the geometry that drawing and hit tests use.

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/draw/vector.h"

namespace rt {
namespace {

PathCommand move(double x, double y) { return {PathCommand::Op::Move, 0, 0, 0, 0, x, y}; }
PathCommand line(double x, double y) { return {PathCommand::Op::Line, 0, 0, 0, 0, x, y}; }
PathCommand quad(double cx, double cy, double x, double y) { return {PathCommand::Op::Quad, cx, cy, 0, 0, x, y}; }
PathCommand cubic(double ax, double ay, double bx, double by, double x, double y) {
    return {PathCommand::Op::Cubic, ax, ay, bx, by, x, y};
}
PathCommand close() { return {PathCommand::Op::Close}; }

ShapePath flattened(std::vector<PathCommand> commands, FillRule rule = FillRule::EvenOdd) {
    ShapePath p;
    p.commands = std::move(commands);
    p.rule = rule;
    p.fill.kind = Fill::Kind::Solid;
    p.flatten();
    return p;
}

// A circle of radius r about the origin as four cubics.
std::vector<PathCommand> circle(double r) {
    const double k = r * 0.5522847498307936;
    return {move(r, 0), cubic(r, k, k, r, 0, r), cubic(-k, r, -r, k, -r, 0),
            cubic(-r, -k, -k, -r, 0, -r), cubic(k, -r, r, -k, r, 0), close()};
}

TEST(Flatten, CurveBoundsFollowTheCurveNotItsControlPoints) {
    struct Case {
        const char* name;
        std::vector<PathCommand> commands;
        Rect box;
    };
    const Case cases[] = {
        {"quadratic arch", {move(0, 0), quad(50, 100, 100, 0)}, {0, 0, 100, 50}},
        {"cubic arch", {move(0, 0), cubic(0, 100, 100, 100, 100, 0)}, {0, 0, 100, 75}},
        {"cubic bulging sideways", {move(0, 0), cubic(100, 0, 100, 100, 0, 100)}, {0, 0, 75, 100}},
        {"circle", circle(10), {-10, -10, 20, 20}},
        {"lines only", {move(3, 4), line(-2, 9), line(7, 1)}, {-2, 1, 9, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShapePath p = flattened(c.commands);
        ASSERT_EQ(p.flat.rings.size(), 1u);
        EXPECT_NEAR(p.flat.box.x, c.box.x, kFlattenTolerance);
        EXPECT_NEAR(p.flat.box.y, c.box.y, kFlattenTolerance);
        EXPECT_NEAR(p.flat.box.right(), c.box.right(), kFlattenTolerance);
        EXPECT_NEAR(p.flat.box.bottom(), c.box.bottom(), kFlattenTolerance);
    }
}

TEST(Flatten, ChordsStayCloseEnoughToLookRoundEightTimesEnlarged) {
    for (const double r : {2.0, 40.0, 600.0}) {
        SCOPED_TRACE(r);
        const ShapePath p = flattened(circle(r));
        const std::vector<Point>& ring = p.flat.rings.at(0);
        double worst = 0;
        for (size_t i = 0; i + 1 < ring.size(); ++i) {
            const Point mid{(ring[i].x + ring[i + 1].x) / 2, (ring[i].y + ring[i + 1].y) / 2};
            worst = std::max(worst, r - std::hypot(mid.x, mid.y));
        }
        // A cubic circle differs from a true one by ~0.03% of r; the chords add at most the tolerance.
        EXPECT_LE(worst, kFlattenTolerance + r * 3e-4);
        EXPECT_LE(worst * 8, 0.25 + r * 8 * 3e-4);  // under a quarter pixel at 8x
    }
}

TEST(Flatten, RingsSplitAtMovesAndRecordWhetherTheyWereClosed) {
    const ShapePath p = flattened({move(0, 0), line(10, 0), line(10, 10), close(), line(0, 10),
                                   move(20, 20), line(30, 20), move(50, 50)});
    ASSERT_EQ(p.flat.rings.size(), 3u);  // a lone move makes no ring
    EXPECT_TRUE(p.flat.info[0].closed);
    EXPECT_FALSE(p.flat.info[1].closed);
    // After a close the pen is back where the ring began.
    EXPECT_DOUBLE_EQ(p.flat.rings[1][0].x, 0);
    EXPECT_DOUBLE_EQ(p.flat.rings[1][0].y, 0);
    EXPECT_DOUBLE_EQ(p.flat.box.right(), 30);
    EXPECT_DOUBLE_EQ(p.flat.box.bottom(), 20);
}

TEST(FillRules, HolesAndOverlapsUnderEvenOddAndNonZero) {
    // An outer square 0..100 and an inner one 25..75, drawn the same way round or reversed.
    auto ringed = [](bool innerReversed, FillRule rule) {
        std::vector<PathCommand> c = {move(0, 0), line(100, 0), line(100, 100), line(0, 100), close()};
        if (innerReversed) {
            for (auto cmd : {move(25, 25), line(25, 75), line(75, 75), line(75, 25), close()}) c.push_back(cmd);
        } else {
            for (auto cmd : {move(25, 25), line(75, 25), line(75, 75), line(25, 75), close()}) c.push_back(cmd);
        }
        return flattened(c, rule);
    };
    struct Case {
        FillRule rule;
        bool innerReversed;
        Point p;
        bool inside;
    };
    const Case cases[] = {
        {FillRule::EvenOdd, false, {50, 50}, false}, {FillRule::EvenOdd, true, {50, 50}, false},
        {FillRule::NonZero, false, {50, 50}, true},  {FillRule::NonZero, true, {50, 50}, false},
        {FillRule::EvenOdd, false, {10, 50}, true},  {FillRule::NonZero, true, {10, 50}, true},
        {FillRule::EvenOdd, false, {24.9, 50}, true}, {FillRule::EvenOdd, false, {25.1, 50}, false},
        {FillRule::NonZero, false, {100.1, 50}, false}, {FillRule::NonZero, false, {50, -0.1}, false},
        {FillRule::EvenOdd, true, {99.9, 99.9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rule == FillRule::EvenOdd ? "even-odd" : "non-zero")
                                        << (c.innerReversed ? " reversed" : " same way") << " at " << c.p.x
                                        << "," << c.p.y);
        EXPECT_EQ(ringed(c.innerReversed, c.rule).flat.containsPoint(c.p, c.rule), c.inside);
    }
}

TEST(FillRules, UnclosedRingsFillAsIfClosedAndCurvedEdgesAreExact) {
    const ShapePath triangle = flattened({move(0, 0), line(90, 0), line(0, 90)});
    EXPECT_TRUE(triangle.flat.containsPoint({20, 20}, FillRule::EvenOdd));
    EXPECT_FALSE(triangle.flat.containsPoint({46, 46}, FillRule::EvenOdd));

    const ShapePath disc = flattened(circle(8));
    // Eighth-unit steps across the edge of the disc: in just inside, out just outside.
    EXPECT_TRUE(disc.flat.containsPoint({7.875, 0.5}, FillRule::NonZero));
    EXPECT_FALSE(disc.flat.containsPoint({8.125, 0}, FillRule::NonZero));
    EXPECT_TRUE(disc.flat.containsPoint({0, -7.875}, FillRule::NonZero));
    EXPECT_FALSE(disc.flat.containsPoint({5.75, 5.75}, FillRule::NonZero));  // 8.13 from the centre
}

TEST(Strokes, BandOfTheWidthShapedByTheCap) {
    const ShapePath p = flattened({move(0, 0), line(100, 0)});
    struct Case {
        Point p;
        bool round, square, butt;
    };
    const Case cases[] = {
        {{50, 4.9}, true, true, true},    {{50, 5.1}, false, false, false},
        {{-3, 0}, true, true, false},     {{-4, 4}, false, true, false},
        {{104.9, 0}, true, true, false},  {{105.1, 0}, false, false, false},
        {{103, -3}, true, true, false},   {{50, -5.1}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(p.flat.strokeContains(c.p, 10, Stroke::Cap::Round), c.round);
        EXPECT_EQ(p.flat.strokeContains(c.p, 10, Stroke::Cap::Square), c.square);
        EXPECT_EQ(p.flat.strokeContains(c.p, 10, Stroke::Cap::Butt), c.butt);
    }
}

TEST(Strokes, ClosedRingsHaveNoCapsAndStrokeTheirClosingEdge) {
    const ShapePath open = flattened({move(0, 0), line(100, 0), line(100, 100), line(0, 100), line(0, 0)});
    const ShapePath closed = flattened({move(0, 0), line(100, 0), line(100, 100), line(0, 100), close()});
    // Round joins: the outer corner is rounded off.
    EXPECT_TRUE(closed.flat.strokeContains({-2, -2}, 6, Stroke::Cap::Butt));
    EXPECT_FALSE(closed.flat.strokeContains({-2.5, -2.5}, 6, Stroke::Cap::Butt));
    EXPECT_TRUE(closed.flat.strokeContains({0, 50}, 6, Stroke::Cap::Butt));
    // The open ring ends at the corner it started from, and butt caps leave that corner's outside bare.
    EXPECT_FALSE(open.flat.strokeContains({-2, -2}, 6, Stroke::Cap::Butt));
    EXPECT_FALSE(closed.flat.strokeContains({50, 50}, 6, Stroke::Cap::Round));
}

TEST(VectorShapes, BoundsWidenByHalfTheStrokeAndHitsCoverFillsAndStrokes) {
    VectorShape shape;
    shape.paths.push_back(flattened({move(0, 0), line(40, 0), line(40, 40), line(0, 40), close()}));
    ShapePath outline = flattened({move(100, 0), line(200, 0)});
    outline.fill.kind = Fill::Kind::None;
    outline.stroke = Stroke{};
    outline.stroke->width = 8;
    shape.paths.push_back(outline);

    const Rect b = shape.bounds();
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.y, -4);
    EXPECT_DOUBLE_EQ(b.right(), 204);
    EXPECT_DOUBLE_EQ(b.bottom(), 40);

    EXPECT_TRUE(shape.containsPoint({20, 20}));
    EXPECT_TRUE(shape.containsPoint({150, 3.9}));
    EXPECT_FALSE(shape.containsPoint({150, 4.1}));
    EXPECT_FALSE(shape.containsPoint({70, 20}));
    EXPECT_TRUE(VectorShape{}.bounds().isEmpty());
    EXPECT_FALSE(VectorShape{}.containsPoint({0, 0}));
}

std::vector<PathCommand> rectangle(double x, double y, double w, double h) {
    return {move(x, y), line(x + w, y), line(x + w, y + h), line(x, y + h), close()};
}

TEST(CoveredTiles, TilesClearOfEveryEdgeByAPixelWithTheirCentreInside) {
    // 32 px tiles; a tile counts when no edge comes within 1.13 px of it (the antialiased pixel
    // and what the curves may stray) and its centre is filled.
    const auto concat = [](std::vector<PathCommand> a, const std::vector<PathCommand>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        std::vector<PathCommand> commands;
        FillRule rule;
        Matrix toDevice;
        int cols, rows;
        int expected;
    };
    const Case cases[] = {
        // Columns 1 to 3 and rows 1 and 2 lie wholly inside, the edges 10 px or more from them.
        {"a rectangle", rectangle(10, 10, 128, 96), FillRule::NonZero, Matrix::identity(), 8, 8, 6},
        {"edges a pixel off the tiles", rectangle(31, 31, 66, 66), FillRule::NonZero, Matrix::identity(), 8, 8, 0},
        {"edges two pixels off the tiles", rectangle(30, 30, 68, 68), FillRule::NonZero, Matrix::identity(), 8, 8, 4},
        {"doubled in size", rectangle(10, 10, 128, 96), FillRule::NonZero, Matrix::scaling(2, 2), 10, 8, 35},
        // A circle of radius 100 about (128, 128): the tiles whose corners are all inside it.
        {"a circle", circle(100), FillRule::NonZero, Matrix::translation(128, 128), 8, 8, 16},
        {"a square turned 45 degrees", rectangle(-80, -80, 160, 160), FillRule::NonZero,
         Matrix::rotationDegrees(45).then(Matrix::translation(128, 128)), 8, 8, 12},
        // A frame 320 px square with a 128 px hole: the hole's four inner tiles are filled only
        // under the non-zero rule (both rings wind the same way).
        {"a frame, even-odd", concat(rectangle(0, 0, 320, 320), rectangle(96, 96, 128, 128)), FillRule::EvenOdd,
         Matrix::identity(), 10, 10, 28},
        {"a frame, non-zero", concat(rectangle(0, 0, 320, 320), rectangle(96, 96, 128, 128)), FillRule::NonZero,
         Matrix::identity(), 10, 10, 32},
        {"partly off the grid", rectangle(10, 10, 128, 96), FillRule::NonZero, Matrix::translation(-64, 0), 8, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShapePath path = flattened(c.commands, c.rule);
        TileCover cover(32, c.cols, 0, c.rows);
        markCoveredTiles(path.flat, c.rule, c.toDevice, cover);
        EXPECT_EQ(cover.count(), c.expected);
    }
}

TEST(CoveredTiles, OnlyTheRowsAskedForAreMarked) {
    const ShapePath path = flattened(rectangle(10, 10, 128, 96));
    TileCover cover(32, 8, 2, 4);  // rows 2 and 3 only
    markCoveredTiles(path.flat, FillRule::EvenOdd, Matrix::identity(), cover);
    EXPECT_EQ(cover.count(), 3);  // row 2; row 3 reaches below the rectangle's edge at 106
    EXPECT_TRUE(cover.at(1, 2));
    EXPECT_TRUE(cover.at(3, 2));
    EXPECT_FALSE(cover.at(4, 2));
    EXPECT_FALSE(cover.at(1, 1));  // outside the rows held
}

}  // namespace
}  // namespace rt
