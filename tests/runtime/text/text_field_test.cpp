/*
 * Tests a text field's layout, change tracking, drawing and hit testing. Most tests build a field
 * with a fixed font and box, change one property and compare the resulting box with the measured
 * text plus a gutter on each side. Drawing tests render the field into a Cairo image in memory and
 * inspect pixels, mainly by finding the first column with ink. Expected positions are derived from
 * the field's own text measurements, so they do not depend on exact font metrics.
 */
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "runtime/draw/draw_context.h"

namespace rt {
namespace {

constexpr double kGutter = TextField::kGutter;

std::shared_ptr<TextField> field(const std::string& text, double width = 200, double height = 40) {
    // The field is owned by a shared_ptr from the start. Auto-sizing is not switched on here, so
    // the box keeps the given width and height until a test changes that.
    auto f = std::make_shared<TextField>();
    TextFormat format;
    format.font = "Abel Regular";
    format.size = 20;
    f->setFormat(format);
    f->setWidth(width);
    f->setHeight(height);
    f->setText(text);
    return f;
}

// An ARGB surface the field is drawn into at the top left, at `scale`.
class Canvas {
public:
    explicit Canvas(int width = 240, int height = 80)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {}
    ~Canvas() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }

    void draw(const TextField& f, const ColorTransform& color = {}) {
        DrawContext dc;
        dc.cr = cr_;
        dc.color = color;
        // The clip covers the whole surface, so text that overflows its box is not cut off by the
        // canvas.
        dc.clip = {0, 0, static_cast<double>(cairo_image_surface_get_width(surface_)),
                   static_cast<double>(cairo_image_surface_get_height(surface_))};
        f.drawContent(dc);
        // Cairo may hold back drawing; the flush completes it before pixel() reads the memory
        // directly.
        cairo_surface_flush(surface_);
    }

    uint32_t pixel(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        // Rows are a stride apart, in bytes, which can exceed width * 4. Each pixel is a 32-bit
        // value with alpha in the top byte and colours already multiplied by it.
        return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface_) + x * 4);
    }

    // The leftmost column holding a mostly covered pixel, or -1.
    int firstInkColumn() const {
        // Columns form the outer loop, so the first hit is the leftmost one, whatever its row.
        for (int x = 0; x < cairo_image_surface_get_width(surface_); ++x) {
            for (int y = 0; y < cairo_image_surface_get_height(surface_); ++y) {
                if ((pixel(x, y) >> 24) > 128) return x;
            }
        }
        return -1;
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

TEST(TextField, AutoSizedBoxFollowsTheTextFromItsAnchor) {
    const struct {
        TextField::AutoSize autoSize;
        double scale;
        double anchorShare;  // of the spare width the field moves right by
    } cases[] = {
        {TextField::AutoSize::Left, 1, 0},   {TextField::AutoSize::Center, 1, 0.5},
        {TextField::AutoSize::Right, 1, 1},  {TextField::AutoSize::Center, 2, 0.5},
        {TextField::AutoSize::Right, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.autoSize));
        auto f = field("Hole in one", 200, 60);
        f->setPosition(100, 50);
        f->setScaleX(c.scale);
        f->setAutoSize(c.autoSize);
        const double fitted = f->textWidth() + 2 * kGutter;
        EXPECT_NEAR(f->width(), fitted, 1e-9);
        EXPECT_NEAR(f->height(), f->textHeight() + 2 * kGutter, 1e-9);
        // Take a fitted width of 80, which leaves 120 spare. Right-aligned at scale 1, x becomes
        // 220 and the right edge stays at 300. At scale -1 the box extends to the left: x becomes
        // -20 and the far edge stays at -100. Centred at scale 2, x becomes 220 and the middle
        // stays at 300.
        EXPECT_NEAR(f->x(), 100 + c.scale * c.anchorShare * (200 - fitted), 1e-9);
        EXPECT_EQ(f->y(), 50);
    }
}

TEST(TextField, AutoSizeRefitsOnEveryChangeKeepingTheAnchor) {
    auto f = field("Par", 200, 60);
    f->setPosition(300, 0);
    f->setAutoSize(TextField::AutoSize::Right);
    // With Right the edge is the anchor. Longer text and a larger font both widen the box, so x
    // has to move left by the same amount.
    const double rightEdge = f->x() + f->width();
    f->setText("Hole in one, well played");
    EXPECT_NEAR(f->x() + f->width(), rightEdge, 1e-9);
    TextFormat larger = f->format();
    larger.size = 40;
    f->setFormat(larger);
    EXPECT_NEAR(f->x() + f->width(), rightEdge, 1e-9);
    EXPECT_NEAR(f->width(), f->textWidth() + 2 * kGutter, 1e-9);
}

TEST(TextField, WrappingFieldKeepsItsWidthAndGrowsDown) {
    auto f = field("Putt the ball into the hole in as few strokes as you can", 120, 20);
    f->setMultiline(true);
    // Wrapping is switched on before auto-sizing; in the other order the box would first shrink or
    // grow to the unwrapped text and lose its width of 120.
    f->setWordWrap(true);
    f->setPosition(10, 10);
    f->setAutoSize(TextField::AutoSize::Center);
    // For a wrapping field the width is given and only the height follows the text, so even Center
    // leaves x alone.
    EXPECT_EQ(f->width(), 120);
    EXPECT_EQ(f->x(), 10);
    EXPECT_GT(f->numLines(), 2);
    EXPECT_NEAR(f->height(), f->textHeight() + 2 * kGutter, 1e-9);
    EXPECT_LE(f->textWidth(), 120 - 2 * kGutter);

    const int lines = f->numLines();
    // A wider box needs fewer lines, and the height must be fitted again to the new line count.
    f->setWidth(240);
    EXPECT_LT(f->numLines(), lines);
    EXPECT_NEAR(f->height(), f->textHeight() + 2 * kGutter, 1e-9);
}

TEST(TextField, OnlyMultilineFieldsWrap) {
    const struct {
        bool multiline;
        bool wordWrap;
        bool wraps;
    } cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        auto f = field("Putt the ball into the hole in as few strokes", 80);
        f->setMultiline(c.multiline);
        f->setWordWrap(c.wordWrap);
        // The text is too long for a width of 80, so more than one line means that it wrapped.
        // Word wrap alone has no effect without multiline.
        EXPECT_EQ(f->numLines() > 1, c.wraps) << c.multiline << c.wordWrap;
    }
}

TEST(TextField, RedrawIsAskedForOnlyWhenSomethingChanges) {
    auto f = field("Par 3");
    TextFormat same = f->format();
    TextFormat recoloured = same;
    recoloured.color = 0xFF184395;
    // The closures work on one field and run in table order. The unchanged cases come first,
    // because "same format" would be a real change once "new colour" has run.
    const struct {
        const char* what;
        std::function<void()> change;
        bool redraws;
    } cases[] = {
        {"same text", [&] { f->setText("Par 3"); }, false},
        {"same format", [&] { f->setFormat(same); }, false},
        {"same width", [&] { f->setWidth(f->width()); }, false},
        {"new text", [&] { f->setText("Par 4"); }, true},
        {"new colour", [&] { f->setFormat(recoloured); }, true},
        {"new width", [&] { f->setWidth(f->width() + 10); }, true},
        {"multiline", [&] { f->setMultiline(true); }, true},
        {"auto size", [&] { f->setAutoSize(TextField::AutoSize::Left); }, true},
    };
    for (const auto& c : cases) {
        const uint64_t before = f->revision();
        c.change();
        // Only a difference in the revision counts, so a change may raise it by more than one.
        EXPECT_EQ(f->revision() != before, c.redraws) << c.what;
    }
}

TEST(TextField, TemplateGivesFormatBoxAndText) {
    TextTemplate t;
    t.font = "Teko Light";
    t.size = 33;
    t.color = 0xFF112233;
    t.align = TextTemplate::Align::Right;
    t.box = {12, 34, 150, 60};
    t.multiline = true;
    t.wordWrap = true;
    // Negative leading is a valid value and has to arrive unchanged.
    t.leading = -14;
    t.text = "Hole";
    auto f = TextField::fromTemplate(t);
    EXPECT_EQ(f->format().font, "Teko Light");
    EXPECT_EQ(f->format().size, 33);
    EXPECT_EQ(f->format().color, 0xFF112233u);
    EXPECT_EQ(f->format().align, TextTemplate::Align::Right);
    EXPECT_EQ(f->format().leading, -14);
    EXPECT_EQ(f->x(), 12);
    EXPECT_EQ(f->y(), 34);
    EXPECT_EQ(f->width(), 150);
    EXPECT_EQ(f->height(), 60);
    EXPECT_TRUE(f->multiline());
    EXPECT_TRUE(f->wordWrap());
    EXPECT_EQ(f->text(), "Hole");
    // A template leaves auto-sizing off, so the box stays exactly as given even if the text does
    // not fill it.
    EXPECT_EQ(f->autoSize(), TextField::AutoSize::None);
}

TEST(TextField, TextSitsInTheBoxByAlignment) {
    for (const auto align : {TextTemplate::Align::Left, TextTemplate::Align::Center, TextTemplate::Align::Right}) {
        SCOPED_TRACE(static_cast<int>(align));
        auto f = field("\u2588\u2588", 200);  // full blocks: ink fills the advance exactly
        TextFormat format = f->format();
        format.align = align;
        f->setFormat(format);
        const double spare = 200 - f->textWidth();
        // With a text width of 40 the spare width is 160: the text starts at the gutter, at 80, or
        // at 160 less the gutter.
        const double expected = align == TextTemplate::Align::Left     ? kGutter
                                : align == TextTemplate::Align::Center ? spare / 2
                                                                       : spare - kGutter;
        Canvas canvas;
        canvas.draw(*f);
        // The canvas reports whole columns and skips faintly covered ones, so the result may be
        // off by up to a pixel.
        EXPECT_NEAR(canvas.firstInkColumn(), expected, 1.0);
    }
}

TEST(TextField, DrawsInTheComposedColour) {
    auto f = field("\u2588\u2588", 200);
    TextFormat green = f->format();
    green.color = 0xFF00FF00;
    f->setFormat(green);
    ColorTransform addRed;
    // Adding 255 to the red of an opaque green gives yellow, the value expected below.
    addRed.redOffset = 255;
    Canvas canvas;
    canvas.draw(*f, addRed);
    // Three columns further in, the pixel lies inside the block and clear of its smoothed edge;
    // the row is the middle of the text.
    const int x = canvas.firstInkColumn() + 3;
    EXPECT_EQ(canvas.pixel(x, static_cast<int>(kGutter + f->textHeight() / 2)), 0xFFFFFF00u);

    ColorTransform invisible;
    invisible.alphaMultiplier = 0;
    Canvas blank;
    blank.draw(*f, invisible);
    // With an alpha multiplier of 0 nothing may be drawn, and -1 means that no ink was found.
    EXPECT_EQ(blank.firstInkColumn(), -1);
}

TEST(TextField, BoundsHoldTextOverflowingTheBoxButHitsStayInTheBox) {
    auto f = field("Hole in one, well played", 30, 10);
    // The bounds cover everything that is drawn, including text that runs past the 30 by 10 box.
    const Rect bounds = f->contentBounds();
    EXPECT_EQ(bounds.x, 0);
    EXPECT_GE(bounds.right(), kGutter + f->textWidth());
    EXPECT_GE(bounds.bottom(), kGutter + f->textHeight());
    // This point is one unit inside the right and bottom edges, while the next lies ten units past
    // the right edge and must miss, even where overflowing text is drawn.
    EXPECT_TRUE(f->hitContent({29, 9}, true));
    EXPECT_FALSE(f->hitContent({40, 5}, true));
}

}  // namespace
}  // namespace rt
