// Pixel images: straight-alpha pixels over premultiplied storage, fills, blits from a sheet, PNG
// files, and drawing a subtree into an image down to a one-pixel sample.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "draw_fixtures.h"
#include "runtime/scene/container.h"
#include "runtime/scene/trace.h"
#include "test_folder.h"

namespace rt {
namespace {

using drawtest::filledCircle;
using drawtest::filledRect;
using drawtest::near;

// Collects trace lines while it lives and puts the former sink back when it ends. The sink
// captures this, so the object must stay where it was built. lines is declared before previous
// because the sink is installed while previous is being initialised and needs a constructed vector
// to write to.
struct TraceLog {
    std::vector<std::string> lines;
    TraceSink previous;
    TraceLog() : previous(setTraceSink([this](std::string_view m) { lines.emplace_back(m); })) {}
    ~TraceLog() { setTraceSink(previous); }
};



// The tolerances follow from the storage. At alpha 0x10 a channel has only 16 steps, each about 16
// wide once scaled back to 0..255, so rounding can be off by 8. At alpha 0x80 a step is about 2
// wide and the error at most 1.
TEST(BitmapPixels, StraightAlphaRoundTripsThroughPremultipliedStorage) {
    struct Case {
        uint32_t argb;
        uint32_t expected;
        int tolerance;
    };
    const Case cases[] = {
        {0xFF123456, 0xFF123456, 0},  // opaque colours are exact
        {0xFFFFFFFF, 0xFFFFFFFF, 0},
        {0x80FF8040, 0x80FF8040, 1},  // half transparent: within a step
        {0x10FFFFFF, 0x10FFFFFF, 8},  // nearly transparent: colour precision is lost in storage
        {0x00FF0000, 0x00000000, 0},  // fully transparent keeps no colour
    };
    BitmapData b(4, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.argb);
        b.setPixel32(1, 2, c.argb);
        EXPECT_TRUE(near(b.getPixel32(1, 2), c.expected, c.tolerance)) << std::hex << b.getPixel32(1, 2);
    }
    // The storage really is premultiplied, as cairo wants it.
    b.setPixel32(0, 0, 0x80FF0000);
    // cairo requires a flush before the pixel memory is read directly, so that pending drawing has
    // reached it. Red 0xFF at alpha 0x80 is then stored as 255 * 128 / 255 = 0x80.
    cairo_surface_flush(b.surface());
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b.surface()));
    EXPECT_EQ(row[0], 0x80800000u);
}

// Tries the first column and row beyond each edge of a 3 x 2 image. Reading the whole image
// afterwards shows that no write slipped into a neighbouring row: without a range check, (3, 0)
// would run past the end of row 0.
TEST(BitmapPixels, OutsideReadsZeroAndWritesNothing) {
    BitmapData b(3, 2, 0xFF00FF00);
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        b.setPixel32(x, y, 0xFFFFFFFF);
        EXPECT_EQ(b.getPixel32(x, y), 0u);
    }
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(b.getPixel32(x, y), 0xFF00FF00u);
    BitmapData empty(0, 0);
    EXPECT_EQ(empty.getPixel32(0, 0), 0u);
}

TEST(BitmapPixels, FillRectIsClippedToTheImage) {
    BitmapData b(6, 4, 0xFF000000);
    // The rectangle covers x 4..13 and y -2..1, of which x 4..5 and y 0..1 lie in the image. The
    // two rows above the top are lost, not moved down, so (4, 2) stays black.
    b.fillRect({4, -2, 10, 4}, 0x80FFFFFF);
    EXPECT_TRUE(near(b.getPixel32(4, 0), 0x80FFFFFF, 1));
    EXPECT_TRUE(near(b.getPixel32(5, 1), 0x80FFFFFF, 1));  // replaced, not blended over black
    EXPECT_EQ(b.getPixel32(3, 0), 0xFF000000u);
    EXPECT_EQ(b.getPixel32(4, 2), 0xFF000000u);
}

// A 2 x 2 sheet of 4 x 4 cells, each its own colour, the last one transparent.
std::shared_ptr<BitmapData> sheet() {
    // A new image starts out transparent, which is why the fourth cell needs no fill.
    auto s = std::make_shared<BitmapData>(8, 8);
    s->fillRect({0, 0, 4, 4}, 0xFFFF0000);
    s->fillRect({4, 0, 4, 4}, 0xFF00FF00);
    s->fillRect({0, 4, 4, 4}, 0xFF0000FF);
    return s;
}

// Clipping one side must move the other by the same amount. With the source at x = -2, its first
// two columns do not exist and the red pixels land from x = 2 on, leaving (0, 0) white. With the
// destination at (-2, -2), only the cell's last two rows and columns appear, at 0..1.
TEST(BitmapCopy, BlitsCellsFromASheetReplacingWhatWasThere) {
    const auto cells = sheet();
    struct Case {
        Rect source;
        Point dest;
        Point probe;
        uint32_t expected;
    };
    const Case cases[] = {
        {{4, 0, 4, 4}, {0, 0}, {0, 0}, 0xFF00FF00},
        {{4, 0, 4, 4}, {0, 0}, {3, 3}, 0xFF00FF00},
        {{4, 0, 4, 4}, {0, 0}, {4, 0}, 0xFFFFFFFF},   // only the cell is copied
        {{4, 4, 4, 4}, {2, 2}, {3, 3}, 0x00000000},   // transparent pixels replace, not blend
        {{0, 4, 4, 4}, {-2, -2}, {1, 1}, 0xFF0000FF}, // partly off the destination's top left
        {{0, 4, 4, 4}, {-2, -2}, {2, 2}, 0xFFFFFFFF},
        {{-2, 0, 4, 4}, {0, 0}, {2, 0}, 0xFFFF0000},  // partly off the source: only what exists
        {{-2, 0, 4, 4}, {0, 0}, {0, 0}, 0xFFFFFFFF},
        {{0, 0, 4, 4}, {8, 0}, {7, 0}, 0xFFFFFFFF},   // wholly outside: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.x << "," << c.source.y << " to " << c.dest.x << ","
                                        << c.dest.y << " probe " << c.probe.x << "," << c.probe.y);
        // A new white target for each case makes any pixel that was not written show up as white.
        BitmapData target(8, 8, 0xFFFFFFFF);
        target.copyPixels(*cells, c.source, c.dest);
        EXPECT_EQ(target.getPixel32(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y)), c.expected);
    }
}

// Copying pixels 0..3 onto 2..5 from left to right in place would read pixels already overwritten
// and give 0 1 0 1 0 1. The expected 0 1 0 1 2 3 needs the source to be read as it was before the
// copy.
TEST(BitmapCopy, OverlappingCopyWithinOneImageReadsBeforeItWrites) {
    BitmapData strip(6, 1);
    for (int x = 0; x < 6; ++x) strip.setPixel32(x, 0, 0xFF000000u | static_cast<uint32_t>(x));
    strip.copyPixels(strip, {0, 0, 4, 1}, {2, 0});
    const uint32_t expected[] = {0, 1, 0, 1, 2, 3};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(strip.getPixel32(x, 0), 0xFF000000u | expected[x]) << x;
}

TEST(BitmapFiles, PngsRoundTripAndFaultsAreTracedNotThrown) {
    BitmapData original(3, 2);
    original.setPixel32(0, 0, 0xFFFF0000);
    original.setPixel32(2, 1, 0x8000FF00);
    const TestFolder dir;
    const auto tempPath = [&dir](const char* name) { return (dir / name).string(); };
    const std::string path = tempPath("bitmap_round_trip.png");
    ASSERT_TRUE(writePng(original.surface(), path.c_str()));
    const auto loaded = BitmapData::loadPng(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_TRUE(near(loaded->getPixel32(2, 1), 0x8000FF00, 1));
    EXPECT_EQ(loaded->getPixel32(1, 0), 0u);

    // An opaque PNG (no alpha channel) reads as opaque pixels.
    cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 2);
    cairo_t* cr = cairo_create(rgb);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    // The context is released before the surface is written out, so the drawing is finished. The
    // surface itself is owned here and is destroyed once the file exists.
    cairo_destroy(cr);
    const std::string opaquePath = tempPath("bitmap_opaque.png");
    ASSERT_TRUE(writePng(rgb, opaquePath.c_str()));
    cairo_surface_destroy(rgb);
    const auto opaque = BitmapData::loadPng(opaquePath);
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->getPixel32(1, 1), 0xFF0000FFu);

    const std::string junk = tempPath("not_a.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadPng opens the file.
    std::ofstream(junk) << "plain text";
    // Installed only after the successful reads and writes, so the three lines counted below
    // belong to the three failing calls.
    TraceLog log;
    EXPECT_EQ(BitmapData::loadPng(junk), nullptr);
    EXPECT_EQ(BitmapData::loadPng(tempPath("missing.png")), nullptr);
    EXPECT_FALSE(writePng(original.surface(), "/nonexistent-folder/out.png"));
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find("not_a.png"), std::string::npos);
    EXPECT_NE(log.lines[1].find("missing.png"), std::string::npos);
}

TEST(BitmapDraw, OnePixelSampleReadsTheArtworkUnderAPoint) {
    auto scene = std::make_shared<Container>();
    scene->addChild(filledRect(0, 0, 100, 100, 0xFF336699));
    auto disc = filledCircle(50, 50, 20, 0xFFFF0000);
    scene->addChild(disc);
    auto hole = filledRect(0, 0, 10, 10, 0xFF00FF00);
    hole->setPosition(80, 80);
    hole->setVisible(false);
    scene->addChild(hole);
    struct Case {
        Point at;
        uint32_t expected;
    };
    // The disc's top edge is at y = 50 - 20 = 30. The sample for (50, 31) covers y 30.5 to 31.5
    // and is wholly red, while the one for (50, 28) ends at 28.5 and shows the background. The
    // point (150, 50) is beyond all the artwork and stays transparent.
    const Case cases[] = {
        {{50, 50}, 0xFFFF0000}, {{5, 5}, 0xFF336699}, {{85, 85}, 0xFF336699},  // hidden clips don't count
        {{150, 50}, 0x00000000}, {{50, 31}, 0xFFFF0000}, {{50, 28}, 0xFF336699},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        BitmapData sample(1, 1);
        // Pixel centres sit at .5: shift so that the point's pixel is the one sampled.
        sample.draw(*scene, Matrix::translation(-c.at.x + 0.5, -c.at.y + 0.5));
        EXPECT_TRUE(near(sample.getPixel32(0, 0), c.expected, 2)) << std::hex << sample.getPixel32(0, 0);
    }
}

// Mixes a gradient fill with a hole, curves, translucent lines, scale and rotation, so that a
// sample clipped to one pixel is compared with a full render on edges as well as on flat areas.
TEST(BitmapDraw, OnePixelSamplesAgreeWithTheWholeImageEverywhere) {
    auto scene = std::make_shared<Container>();
    auto art = std::make_shared<Shape>();
    Graphics& g = art->graphics();
    g.beginLinearGradientFill({{0, 0xFFFF0000}, {1, 0xFF0000FF}}, {0, 0}, {30, 0});
    g.drawCircle(15, 15, 12);
    g.drawCircle(15, 15, 5);  // a hole
    g.endFill();
    g.lineStyle(3, 0x00FF00, 0.7, true, Stroke::Cap::Square);
    g.moveTo(2, 28);
    g.curveTo(15, 18, 28, 28);
    g.lineStyle(2, 0xFFFFFF, 1, false);
    g.moveTo(28, 2);
    g.lineTo(20, 10);
    art->setScale(1.25);
    art->setRotation(5);
    scene->addChild(art);
    const auto whole = drawtest::rendered(*scene, 40, 40, Matrix::scaling(0.9, 0.9));
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            BitmapData sample(1, 1);
            // Shifts by whole pixels with no half added, unlike a sample at a point: pixel (x, y)
            // of the full image must fall exactly on pixel (0, 0), with the same grid under the
            // artwork.
            sample.draw(*scene, Matrix::scaling(0.9, 0.9).then(Matrix::translation(-x, -y)));
            // cairo rasterises a one-pixel clip along a slightly different path, and flattens the
            // curves within it anew: allow a few steps on the edges.
            ASSERT_TRUE(near(sample.getPixel32(0, 0), whole->getPixel32(x, y), 10))
                << x << "," << y << ": " << std::hex << sample.getPixel32(0, 0) << " vs " << whole->getPixel32(x, y);
        }
    }
}

TEST(BitmapDraw, DrawsOverWhatIsThereThroughTheGivenMatrix) {
    BitmapData target(20, 20, 0xFF000000);
    auto square = filledRect(0, 0, 5, 5, 0x80FFFFFF);
    square->setPosition(100, 100);  // the source's own transform is not used
    // The 5 x 5 square grows to 10 x 10 and starts at x = 4, covering x 4..13 and y 0..9, so (14,
    // 9) and (3, 0) lie just outside. Had its own position counted, it would start at x = 100 * 2
    // + 4 = 204, off the image. Half-transparent white over black gives 0x80 per channel.
    target.draw(*square, Matrix::scaling(2, 2).then(Matrix::translation(4, 0)));
    EXPECT_TRUE(near(target.getPixel32(4, 0), 0xFF808080, 2));
    EXPECT_TRUE(near(target.getPixel32(13, 9), 0xFF808080, 2));
    EXPECT_EQ(target.getPixel32(14, 9), 0xFF000000u);
    EXPECT_EQ(target.getPixel32(3, 0), 0xFF000000u);
}

// The exact test looks up the pixel holding the point, so (1.5, 1.5) finds the one opaque pixel at
// (1, 1), while (0.5, 0.5) is in the box but on a transparent one. A leaf without data is hit
// nowhere.
TEST(BitmapLeaf, BoundsAndExactHitsFollowThePixels) {
    auto data = std::make_shared<BitmapData>(4, 2);
    data->setPixel32(1, 1, 0xFF000000);
    Bitmap leaf(data);
    EXPECT_DOUBLE_EQ(leaf.contentBounds().width, 4);
    EXPECT_TRUE(leaf.hitContent({0.5, 0.5}, false));
    EXPECT_FALSE(leaf.hitContent({0.5, 0.5}, true));
    EXPECT_TRUE(leaf.hitContent({1.5, 1.5}, true));
    EXPECT_FALSE(leaf.hitContent({4.5, 0.5}, false));
    EXPECT_FALSE(Bitmap().hitContent({0, 0}, false));
}

TEST(BitmapLeaf, ShowsItsPixelsTintedAndFadedSmoothOrNearest) {
    auto data = std::make_shared<BitmapData>(2, 1);
    data->setPixel32(0, 0, 0xFFFF0000);
    data->setPixel32(1, 0, 0xFF0000FF);
    auto root = std::make_shared<Container>();
    auto leaf = std::make_shared<Bitmap>(data, false);
    // Each source pixel becomes four wide: the first covers x 0..3, the second 4..7, so columns 3
    // and 4 lie on either side of the seam.
    leaf->setScale(4);
    root->addChild(leaf);
    auto canvas = drawtest::rendered(*root, 8, 4);
    EXPECT_EQ(canvas->getPixel32(3, 1), 0xFFFF0000u);  // nearest: a hard edge between the two
    EXPECT_EQ(canvas->getPixel32(4, 1), 0xFF0000FFu);

    ColorTransform tint;
    // Red is removed, green raised to full and alpha halved, so red turns into half-transparent
    // green and blue, which keeps its own channel, into half-transparent cyan.
    tint.redMultiplier = 0;
    tint.greenOffset = 255;
    tint.alphaMultiplier = 0.5;
    leaf->setColorTransform(tint);
    canvas = drawtest::rendered(*root, 8, 4);
    EXPECT_TRUE(near(canvas->getPixel32(1, 1), 0x8000FF00, 2)) << std::hex << canvas->getPixel32(1, 1);
    EXPECT_TRUE(near(canvas->getPixel32(6, 1), 0x8000FFFF, 2)) << std::hex << canvas->getPixel32(6, 1);

    // New pixels show without any other change: the tinted copy follows the data.
    data->setPixel32(0, 0, 0xFF0000FF);
    canvas = drawtest::rendered(*root, 8, 4);
    EXPECT_TRUE(near(canvas->getPixel32(1, 1), 0x8000FFFF, 2));
    // A fill has to refresh the tinted copy just as a single pixel write does, so both ways of
    // changing the data are tried.
    data->fillRect({0, 0, 2, 1}, 0xFFFF0000);
    canvas = drawtest::rendered(*root, 8, 4);
    EXPECT_TRUE(near(canvas->getPixel32(1, 1), 0x8000FF00, 2));
    EXPECT_TRUE(near(canvas->getPixel32(6, 1), 0x8000FF00, 2));

    // The tint is cleared first because it multiplies red by 0, and the blend check needs red to
    // survive.
    leaf->setColorTransform({});
    leaf->setSmoothing(true);
    data->setPixel32(0, 0, 0xFFFF0000);
    data->setPixel32(1, 0, 0xFF0000FF);
    canvas = drawtest::rendered(*root, 8, 4);
    // Column 4 has its centre at 4.5 / 4 = 1.125 in source pixels, between the pixel centres 0.5
    // and 1.5. Nearest sampling gave pure blue here, so a clear share of red shows that smoothing
    // is on.
    const uint32_t blend = canvas->getPixel32(4, 1);  // smoothed: the colours mix at the seam
    EXPECT_GT((blend >> 16) & 0xFF, 0x20u);
    EXPECT_GT(blend & 0xFF, 0x20u);
}

}  // namespace
}  // namespace rt
