// Pictures painted straight into a target's pixels: the same pixels cairo paints for the same
// picture, matrix, filter, fade and tint; only where the clip lets them; and only into targets
// whose pixels can be written directly.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "draw_fixtures.h"
#include "image_compare.h"
#include "runtime/draw/picture_blit.h"

namespace rt {
namespace {

using drawtest::near;

// A small picture as particles have them: a transparent edge, colours and coverage that vary.
std::unique_ptr<BitmapData> patchwork() {
    // Only x 1..12 and y 1..10 are written, which leaves a border one pixel wide. Across the rest
    // alpha climbs from 75 to 240 and red falls from 237 to 75, so no two written pixels are alike
    // and none is opaque. A sample taken from the wrong column or row therefore shows.
    auto p = std::make_unique<BitmapData>(14, 12);
    for (int y = 1; y < 11; ++y) {
        for (int x = 1; x < 13; ++x) {
            const uint32_t alpha = 60 + 15 * static_cast<uint32_t>(x);
            const uint32_t red = 255 - 18 * static_cast<uint32_t>(y), green = 20 * static_cast<uint32_t>(x);
            p->setPixel32(x, y, alpha << 24 | red << 16 | green << 8 | 0x40);
        }
    }
    return p;
}

// One colour at every coverage: a tint turns it the same before or after filtering.
std::unique_ptr<BitmapData> fadingDisc() {
    auto p = std::make_unique<BitmapData>(14, 14);
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 14; ++x) {
            // The centre lies between pixels 6 and 7, so the disc is symmetric in the even-sized
            // bitmap.
            const double r = std::hypot(x - 6.5, y - 6.5);
            // Full coverage up to radius 2, none from radius 6, a straight ramp between: radius 4
            // gives 127.5, cut to 127. The clamp has to come before the cast, because in the
            // corners (radius about 9.2) the value is negative and converting that to an unsigned
            // type is undefined.
            const auto alpha = static_cast<uint32_t>(std::clamp(255 * (6 - r) / 4, 0.0, 255.0));
            p->setPixel32(x, y, alpha << 24 | 0x5FAE3A);
        }
    }
    return p;
}

// Half-transparent stripes under an opaque corner, so the pixels under a picture matter.
std::unique_ptr<BitmapData> backdrop() {
    auto b = std::make_unique<BitmapData>(40, 40);
    // Stripes are three rows high: rows 0..2 are empty, rows 3..5 half covered, and so on.
    // Blending is thus checked over opaque, partly covered and empty pixels.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) b->setPixel32(x, y, x < 12 && y < 12 ? 0xFF204010 : (y / 3) % 2 ? 0x803060A0 : 0);
    return b;
}

// The reference painter. The matrix is set before the source, since cairo fixes a pattern to the
// user space in force when it becomes the source. The filter comes after, because it belongs to
// the pattern that call creates. The final flush completes pending drawing before the pixels are
// read directly.
void paintWithCairo(BitmapData& onto, cairo_surface_t* picture, const Matrix& m, double alpha, bool smooth) {
    cairo_t* cr = cairo_create(onto.surface());
    const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cr, alpha);
    cairo_destroy(cr);
    cairo_surface_flush(onto.surface());
}

// The matrix goes to paint() and is not set on the context, which stays at identity. ASSERT_TRUE
// returns from the function it stands in, so this helper has to return void, and a failure here
// does not end the calling test.
void paintDirectly(BitmapData& onto, cairo_surface_t* picture, const Matrix& m, const ColorTransform& color,
                   bool smooth) {
    cairo_t* cr = cairo_create(onto.surface());
    const PictureTarget target(cr);
    ASSERT_TRUE(target.usable());
    target.paint(picture, m, color, smooth);
    cairo_destroy(cr);
}

ColorTransform toward(double fade, bool tinted) {
    ColorTransform c;
    c.alphaMultiplier = fade;
    if (tinted) {  // toward orange, as particles are tinted: no channel passes 255
        // A channel at 255 becomes 0.6 * 255 = 153 before its offset, so red tops out at 153 + 102
        // = 255 and green at 153 + 54 = 207. No clamping enters the comparison with cairo; the
        // worked colours further down cover that.
        c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 0.6;
        c.redOffset = 102;
        c.greenOffset = 54;
    }
    return c;
}

TEST(PictureBlit, PaintsThePixelsCairoPaints) {
    struct Case {
        const char* name;
        Matrix m;
        bool smooth;
        double fade;
        bool tinted;
    };
    const Matrix turned = Matrix::rotationDegrees(31).then(Matrix::scaling(0.9, 0.9));
    // The smooth flag picks bilinear or nearest on both sides. The grown picture starts at x =
    // -6.4 with columns 3.1 wide, so its first two columns fall left of the target and have to be
    // cut off without shifting the rest.
    const Case cases[] = {
        {"whole offset", Matrix::translation(7, 9), false, 1, false},
        {"whole offset, faded", Matrix::translation(7, 9), false, 0.5, false},
        {"fractional offset", Matrix::translation(7.3, 9.6), true, 1, false},
        {"fractional offset, nearest", Matrix::translation(7.3, 9.6), false, 1, false},
        {"shrunk", Matrix::scaling(0.84, 0.84).then(Matrix::translation(10.2, 5.7)), true, 1, false},
        {"grown past the target's edge", Matrix::scaling(3.1, 2.7).then(Matrix::translation(-6.4, 4.2)), true, 1,
         false},
        {"turned and faded", turned.then(Matrix::translation(20.5, 8.25)), true, 0.35, false},
        {"mirrored", Matrix::scaling(-1, 1).then(Matrix::translation(30.4, 12.1)), true, 1, false},
        {"turned, tinted and faded", turned.then(Matrix::translation(20.5, 8.25)), true, 0.6, true},
        {"tinted, nearest", Matrix::translation(3.5, 20.5), false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = c.tinted ? fadingDisc() : patchwork();
        // The reference: cairo painting a copy whose pixels were turned beforehand.
        BitmapData turnedCopy(picture->width(), picture->height());
        // The fade is 1 here because paintWithCairo applies c.fade itself; putting it into the
        // copy as well would fade the reference twice. The direct path gets fade and tint together
        // in one transform.
        ColorTransform tint = toward(1, c.tinted);
        transformPixels(picture->surface(), turnedCopy.surface(), tint);
        // Both start from equal backdrops and are compared whole, so a stray write outside the
        // picture counts as a difference too.
        const auto expected = backdrop(), seen = backdrop();
        paintWithCairo(*expected, turnedCopy.surface(), c.m, c.fade, c.smooth);
        paintDirectly(*seen, picture->surface(), c.m, toward(c.fade, c.tinted), c.smooth);
        // A sample half a pixel off, a tap missed or a channel wrongly mixed differs by far more.
        const drawtest::ImageDiff d = drawtest::compareImages(*seen, *expected, 2);
        EXPECT_TRUE(d.sizesMatch);
        EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
    }
}

TEST(PictureBlit, FadesAndTintsToWorkedColours) {
    struct Case {
        const char* name;
        uint32_t picture, under;  // straight colours
        ColorTransform color;
        uint32_t expected;
    };
    ColorTransform half;
    half.alphaMultiplier = 0.5;
    // Offsets of 200, 100 and 50 are C8, 64 and 32 in hex. At half coverage the straight colour
    // has to stay the same, with only alpha at 80: the offset acts on the colour, not on the
    // premultiplied value.
    ColorTransform paint;  // every channel replaced by its offset
    paint.redMultiplier = paint.greenMultiplier = paint.blueMultiplier = 0;
    paint.redOffset = 200;
    paint.greenOffset = 100;
    paint.blueOffset = 50;
    // From 128, red gives 2 * 128 + 60 = 316, held at 255.
    ColorTransform pastFull;  // red pushed past 255 stays full
    pastFull.redMultiplier = 2;
    pastFull.redOffset = 60;
    // From 128, green gives 128 - 200 = -72, held at 0, and blue gives 64, which is 40 in hex.
    ColorTransform belowNothing;  // green pushed below 0 stays empty, blue turned down
    belowNothing.greenOffset = -200;
    belowNothing.blueMultiplier = 0.5;
    const Case cases[] = {
        {"opaque, as it is", 0xFFFF0000, 0xFFFFFFFF, {}, 0xFFFF0000},
        {"half faded over white", 0xFFFF0000, 0xFFFFFFFF, half, 0xFFFF7F7F},
        {"half faded over nothing", 0xFFFF0000, 0x00000000, half, 0x80FF0000},
        {"painted over by offsets", 0xFFFFFFFF, 0x00000000, paint, 0xFFC86432},
        {"half covered, painted over", 0x80FFFFFF, 0x00000000, paint, 0x80C86432},
        {"a channel past full", 0xFF808080, 0x00000000, pastFull, 0xFFFF8080},
        {"a channel below nothing", 0xFF808080, 0x00000000, belowNothing, 0xFF800040},
        {"half covered, a channel below nothing", 0x80808080, 0x00000000, belowNothing, 0x80800040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Placed at (2, 3), the 3 by 3 picture covers x 2..4 and y 3..5, so the probes below hit
        // its middle, its first pixel, the column to its left and the row under it.
        BitmapData picture(3, 3, c.picture), onto(8, 8, c.under);
        paintDirectly(onto, picture.surface(), Matrix::translation(2, 3), c.color, false);
        // One step of tolerance leaves room for rounding: red at half over white puts green and
        // blue at 127.5.
        EXPECT_TRUE(near(onto.getPixel32(3, 4), c.expected, 1)) << std::hex << onto.getPixel32(3, 4);
        EXPECT_TRUE(near(onto.getPixel32(2, 3), c.expected, 1)) << std::hex << onto.getPixel32(2, 3);  // its corner
        EXPECT_EQ(onto.getPixel32(1, 4), c.under);  // beside the picture: untouched
        EXPECT_EQ(onto.getPixel32(3, 6), c.under);
    }
}

// The clip covers x 10..17 and y 12..17, its right and lower edges being exclusive. The probes
// take two opposite corners inside, the first pixel beyond each side, and one far away.
TEST(PictureBlit, PaintsOnlyInsideARectangularClip) {
    BitmapData picture(40, 40, 0xFF2050E0), onto(40, 40, 0xFF000000);
    cairo_t* cr = cairo_create(onto.surface());
    cairo_rectangle(cr, 10, 12, 8, 6);
    cairo_clip(cr);
    const PictureTarget target(cr);
    ASSERT_TRUE(target.usable());
    // The fractional offset calls for filtering, yet the picture reaches well past the clip and
    // has one opaque colour, so blending neighbours gives that colour again and exact equality can
    // be asked for.
    target.paint(picture.surface(), Matrix::translation(-0.5, 0.25), {}, true);
    cairo_destroy(cr);
    EXPECT_EQ(onto.getPixel32(10, 12), 0xFF2050E0u);
    EXPECT_EQ(onto.getPixel32(17, 17), 0xFF2050E0u);
    for (auto [x, y] : {std::pair{9, 12}, {18, 12}, {10, 11}, {10, 18}, {30, 30}})
        EXPECT_EQ(onto.getPixel32(x, y), 0xFF000000u) << x << "," << y;
}

TEST(PictureBlit, PaintsIntoAGroupWhereItsPixelsStand) {
    // A group (as a masked subtree is drawn) has pixels only for its clip, offset from the device.
    const auto picture = patchwork();
    const Matrix m = Matrix::rotationDegrees(-20).then(Matrix::translation(14.3, 11.8));
    BitmapData expected(40, 40, 0xFF808080), seen(40, 40, 0xFF808080);
    for (BitmapData* onto : {&expected, &seen}) {
        cairo_t* cr = cairo_create(onto->surface());
        cairo_rectangle(cr, 9, 7, 20, 18);
        cairo_clip(cr);
        // The group's first pixel stands for device pixel (9, 7). Writing without that offset
        // would shift the picture by 9 and 7 pixels.
        cairo_push_group(cr);
        const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
        if (onto == &expected) {
            cairo_set_matrix(cr, &cm);
            cairo_set_source_surface(cr, picture->surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_identity_matrix(cr);
        } else {
            // Built between push and pop, while the group is what the context draws to.
            const PictureTarget target(cr);
            ASSERT_TRUE(target.usable());
            target.paint(picture->surface(), m, {}, true);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    const drawtest::ImageDiff d = drawtest::compareImages(seen, expected, 2);
    EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
    // Without this the comparison would also pass if both sides had painted nothing.
    EXPECT_NE(seen.getPixel32(20, 16), 0xFF808080u);  // the picture did land
}

TEST(PictureBlit, LeavesTargetsItCannotWriteToCairo) {
    struct Case {
        const char* name;
        cairo_format_t format;
        cairo_operator_t op;
        void (*clip)(cairo_t*);
        bool usable;
    };
    // An empty clip still counts as usable, as there is simply nothing to write. Part pixels and
    // the disc's rim need partial coverage, which a plain rectangle of pixels cannot express.
    const Case cases[] = {
        {"an image without clip", CAIRO_FORMAT_ARGB32, CAIRO_OPERATOR_OVER, [](cairo_t*) {}, true},
        {"clipped to whole pixels", CAIRO_FORMAT_ARGB32, CAIRO_OPERATOR_OVER,
         [](cairo_t* cr) { cairo_rectangle(cr, 2, 3, 10, 10), cairo_clip(cr); }, true},
        {"clipped away entirely", CAIRO_FORMAT_ARGB32, CAIRO_OPERATOR_OVER,
         [](cairo_t* cr) { cairo_rectangle(cr, 2, 3, 0, 0), cairo_clip(cr); }, true},
        {"clipped to part pixels", CAIRO_FORMAT_ARGB32, CAIRO_OPERATOR_OVER,
         [](cairo_t* cr) { cairo_rectangle(cr, 2.5, 3, 10, 10), cairo_clip(cr); }, false},
        {"clipped to a disc", CAIRO_FORMAT_ARGB32, CAIRO_OPERATOR_OVER,
         [](cairo_t* cr) { cairo_arc(cr, 10, 10, 6, 0, 2 * M_PI), cairo_clip(cr); }, false},
        {"clipped to two rectangles", CAIRO_FORMAT_ARGB32, CAIRO_OPERATOR_OVER,
         [](cairo_t* cr) {
             // Both rectangles lie on whole pixels, but their bounding box also holds the gap
             // between them, so treating the clip as one rectangle would paint too much.
             cairo_rectangle(cr, 0, 0, 4, 4);
             cairo_rectangle(cr, 8, 8, 4, 4);
             cairo_clip(cr);
         },
         false},
        {"another operator", CAIRO_FORMAT_ARGB32, CAIRO_OPERATOR_SOURCE, [](cairo_t*) {}, false},
        {"no alpha channel", CAIRO_FORMAT_RGB24, CAIRO_OPERATOR_OVER, [](cairo_t*) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cairo_surface_t* s = cairo_image_surface_create(c.format, 20, 20);
        cairo_t* cr = cairo_create(s);
        cairo_set_operator(cr, c.op);
        // Operator and clip are set before the PictureTarget is made, since the answer depends on
        // the context's state at that moment.
        c.clip(cr);
        EXPECT_EQ(PictureTarget(cr).usable(), c.usable);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
}

TEST(PictureBlit, AskingAboutTheClipLeavesTheMatrixAsItWas) {
    BitmapData onto(10, 10);
    cairo_t* cr = cairo_create(onto.surface());
    // A rotation with an offset, so a matrix left at identity would show in each value compared
    // below.
    const cairo_matrix_t turned{0.8, 0.6, -0.6, 0.8, 3, 4};
    cairo_set_matrix(cr, &turned);
    // Constructing the target is the step under test; nothing is painted. The values are compared
    // exactly, so the matrix has to come back as it was, not recomputed with rounding.
    const PictureTarget target(cr);
    cairo_matrix_t after;
    cairo_get_matrix(cr, &after);
    EXPECT_EQ(after.xx, 0.8);
    EXPECT_EQ(after.yx, 0.6);
    EXPECT_EQ(after.xy, -0.6);
    EXPECT_EQ(after.x0, 3);
    EXPECT_EQ(after.y0, 4);
    cairo_destroy(cr);
}

}  // namespace
}  // namespace rt
