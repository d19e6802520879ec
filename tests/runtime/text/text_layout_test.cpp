/*
 * Lays out short texts through TextLayout and checks the outcome: fonts chosen, line breaks,
 * sizes, glyph forms and alignment. A test builds a TextFormat with format(), passes it to
 * update() with a wrap width, and then reads the layout. The small readers ahead of the tests go
 * through pangoLayout() for runs, glyphs, line starts and caret positions, and caretX() turns
 * Pango units into pixels. Expected font families are compared by exact name, so those fonts have
 * to be installed where the tests run.
 */
#include "runtime/text/text_layout.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace rt {
namespace {

// The cases with this name expect a different family for each script, so they exercise the choice
// of font by text and language as well as by name.
constexpr const char* kUnicodeFont = "Arial Unicode MS Regular";
// A width below zero turns wrapping off, so lines end just at the breaks in the text itself.
constexpr double kNoWrap = -1;

// Alignment, leading, language and bold keep their TextFormat defaults; a test sets the ones it
// needs on the copy it gets back.
TextFormat format(const char* font, double size) {
    TextFormat f;
    f.font = font;
    f.size = size;
    return f;
}

// Families and weights of the fonts pango picked for the runs of the layout.
struct RunFont {
    std::string family;
    PangoWeight weight;
};

// Walks the runs of all lines. The iterator and each font description belong to this function and
// are freed here; the runs stay owned by the layout.
std::vector<RunFont> runFonts(const TextLayout& layout) {
    std::vector<RunFont> fonts;
    PangoLayoutIter* it = pango_layout_get_iter(layout.pangoLayout());
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        // Pango gives a null run at the end of a line. In a do-while, continue jumps to the loop
        // condition, so the iterator still moves on.
        if (run == nullptr) continue;
        PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
        // The family pointer belongs to d, so it must be copied into the std::string before d is
        // freed.
        fonts.push_back({pango_font_description_get_family(d), pango_font_description_get_weight(d)});
        pango_font_description_free(d);
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    return fonts;
}

// Glyph ids in visual order.
std::vector<PangoGlyph> glyphs(const TextLayout& layout) {
    std::vector<PangoGlyph> ids;
    for (GSList* r = pango_layout_get_line_readonly(layout.pangoLayout(), 0)->runs; r != nullptr; r = r->next) {
        const PangoGlyphString* g = static_cast<PangoLayoutRun*>(r->data)->glyphs;
        for (int i = 0; i < g->num_glyphs; ++i) ids.push_back(g->glyphs[i].glyph);
    }
    return ids;
}

// The result is a byte offset into the UTF-8 text, not a character count. The line is zero-based
// and must exist, since Pango returns null for one out of range.
int lineStart(const TextLayout& layout, int line) {
    return pango_layout_get_line_readonly(layout.pangoLayout(), line)->start_index;
}

// Pango gives the leading edge of the character at byteIndex, which is its right edge in
// right-to-left text. With 1024 units to a pixel, 15360 units give 15.
double caretX(const TextLayout& layout, int byteIndex) {
    PangoRectangle pos;
    pango_layout_index_to_pos(layout.pangoLayout(), byteIndex, &pos);
    return static_cast<double>(pos.x) / PANGO_SCALE;
}

TEST(TextLayout, ArtFontNamesMapToInstalledFonts) {
    struct Case {
        const char* font;
        const char* language;
        const char* text;
        const char* family;
        PangoWeight weight;
    };
    // The two rows for 設定 differ in language alone: "ja" must give the JP face and no language the
    // TC one. Kana and Hangul settle on their face without a language.
    const Case cases[] = {
        {"Teko Light", "", "Par 3", "Teko Light", PANGO_WEIGHT_LIGHT},
        {"Abel Regular", "", "Par 3", "Abel", PANGO_WEIGHT_NORMAL},
        {"Poplar Std Black", "", "Par 3", "Roboto Condensed", PANGO_WEIGHT_BOLD},
        {"Tempus Sans ITC", "", "Par 3", "Comic Neue", PANGO_WEIGHT_NORMAL},
        {kUnicodeFont, "", "Par 3", "Noto Sans", PANGO_WEIGHT_NORMAL},
        {kUnicodeFont, "", "ゴルフ", "Noto Sans CJK JP", PANGO_WEIGHT_NORMAL},
        {kUnicodeFont, "ja", "設定", "Noto Sans CJK JP", PANGO_WEIGHT_NORMAL},
        {kUnicodeFont, "", "設定", "Noto Sans CJK TC", PANGO_WEIGHT_NORMAL},
        {kUnicodeFont, "", "설정", "Noto Sans CJK KR", PANGO_WEIGHT_NORMAL},
        {kUnicodeFont, "", "الإعدادات", "Noto Sans Arabic UI", PANGO_WEIGHT_NORMAL},
        {kUnicodeFont, "", "ตั้งค่า", "Noto Sans Thai UI", PANGO_WEIGHT_NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " / " + c.text);
        TextFormat f = format(c.font, 20);
        f.language = c.language;
        TextLayout layout;
        layout.update(c.text, f, kNoWrap);
        const std::vector<RunFont> fonts = runFonts(layout);
        // Without this, a layout with no runs would pass, as the loop below would have nothing to
        // compare.
        ASSERT_FALSE(fonts.empty());
        for (const RunFont& font : fonts) {
            EXPECT_EQ(font.family, c.family);
            EXPECT_EQ(font.weight, c.weight);
        }
    }
}

TEST(TextLayout, BoldAsksForTheBoldCut) {
    // The name asks for the light cut, so a bold result shows that the flag outweighs the weight
    // in the name.
    TextFormat f = format("Teko Light", 20);
    f.bold = true;
    TextLayout layout;
    layout.update("Par", f, kNoWrap);
    EXPECT_EQ(runFonts(layout).at(0).weight, PANGO_WEIGHT_BOLD);
}

// Sizes are pixels: a line is a little taller than the size in every script (no script's
// fallback face spreads its lines apart), and everything scales with it.
TEST(TextLayout, MetricsScaleWithSizeInPixels) {
    const char* const texts[][2] = {
        {"Abel Regular", "Hole in one"},
        {kUnicodeFont, "مرحبا بالعالم"},
        {kUnicodeFont, "สวัสดีครับ"},
        {kUnicodeFont, "ゴルフの設定"},
    };
    for (const auto& [font, text] : texts) {
        SCOPED_TRACE(text);
        TextLayout small;
        TextLayout large;
        small.update(text, format(font, 20), kNoWrap);
        large.update(text, format(font, 40), kNoWrap);
        EXPECT_GT(small.height(), 20);
        // 20 × 1.5 = 30, so a line of size 20 must come out between 20 and 30 pixels high.
        EXPECT_LT(small.height(), 20 * 1.5);
        EXPECT_GT(small.width(), 20);
        // Twice the size must give twice the width; the 0.02 leaves room for rounding.
        EXPECT_NEAR(large.width() / small.width(), 2, 0.02);
        EXPECT_NEAR(large.height() / small.height(), 2, 0.02);
        EXPECT_EQ(small.lineCount(), 1);
    }
}

TEST(TextLayout, JapaneseCharactersAreOneEmWide) {
    TextLayout layout;
    layout.update("ゴルフの設定", format(kUnicodeFont, 30), kNoWrap);
    // Six characters of 30 pixels make 180.
    EXPECT_NEAR(layout.width(), 6 * 30, 0.5);
}

TEST(TextLayout, LineFeedsAndCarriageReturnsBreakLines) {
    // An empty text still counts one line, a carriage return with its line feed is one break and
    // not two, and a closing line feed opens a further empty line.
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"", 1}, {"one", 1}, {"one\ntwo", 2}, {"one\rtwo", 2}, {"one\r\ntwo", 2},
                 {"one\n\nthree", 3}, {"one\n", 2}, {"ゴルフ\n설정\nสวัสดี\nمرحبا", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout layout;
        layout.update(c.text, format(kUnicodeFont, 20), kNoWrap);
        EXPECT_EQ(layout.lineCount(), c.lines);
    }
}

TEST(TextLayout, LeadingAddsBetweenLinesAndMayBeNegative) {
    TextLayout plain;
    plain.update("one\ntwo\nthree", format("Teko Light", 40), kNoWrap);
    for (const double leading : {6.0, -14.0}) {
        TextFormat f = format("Teko Light", 40);
        f.leading = leading;
        TextLayout spaced;
        spaced.update("one\ntwo\nthree", f, kNoWrap);
        // Three lines have two gaps, so a leading of 6 adds 12 pixels and -14 takes away 28. None
        // is added after the last line.
        EXPECT_NEAR(spaced.height() - plain.height(), 2 * leading, 0.01) << leading;
    }
}

TEST(TextLayout, LeadingAndWidthsBeyondPangosUnitsAreHeldAtItsLimit) {
    // Pango counts in 1/1024 pixel in an int, so 10 million pixels do not fit: they must not wrap
    // round to a negative spacing or width.
    TextFormat f = format("Abel Regular", 20);
    // 10,000,000 × 1024 is 10,240,000,000 units, while an int ends at 2,147,483,647, or about
    // 2,097,151 pixels.
    f.leading = 1e7;
    TextLayout l;
    l.update("one two\nthree", f, 1e7);
    EXPECT_EQ(l.lineCount(), 2);
    EXPECT_GT(l.height(), 1e5);
    // The width reported is that of the text, not of the huge wrap width.
    EXPECT_LT(l.width(), 1e3);
}

TEST(TextLayout, WrapsAtTheWidthBetweenWordsOrWithinALongWord) {
    // The second text has no spaces, so it can fit in 40 pixels only by breaking inside the word.
    const struct {
        const char* font;
        const char* text;
        double width;
    } cases[] = {
        {"Abel Regular", "Putt the ball into the hole in as few strokes as you can", 120},
        {"Abel Regular", "Unputtablecourseofninefloors", 40},
        {kUnicodeFont, "ゴルフの設定を変更します", 70},
        {kUnicodeFont, "ضع الكرة في الحفرة بأقل عدد من الضربات", 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout wrapped;
        wrapped.update(c.text, format(c.font, 20), c.width);
        EXPECT_GT(wrapped.lineCount(), 1);
        EXPECT_LE(wrapped.width(), c.width + 0.01);
        // The same text without a limit must stay on one line and be wider than the limit, which
        // proves that the breaks above came from the width.
        TextLayout unwrapped;
        unwrapped.update(c.text, format(c.font, 20), kNoWrap);
        EXPECT_EQ(unwrapped.lineCount(), 1);
        EXPECT_GT(unwrapped.width(), c.width);
    }
}

// Thai has no spaces between words: lines must still break between words, not inside one.
TEST(TextLayout, ThaiBreaksBetweenWords) {
    const struct {
        const char* text;
        const char* firstWord;
    } cases[] = {{"สวัสดีครับ", "สวัสดี"}, {"ภาษาไทยง่ายมาก", "ภาษาไทย"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout word;
        word.update(c.firstWord, format(kUnicodeFont, 20), kNoWrap);
        TextLayout layout;
        // Three pixels beyond the first word leave room for that word but not for the next one, so
        // the second line has to start right after it.
        layout.update(c.text, format(kUnicodeFont, 20), word.width() + 3);
        ASSERT_GE(layout.lineCount(), 2);
        EXPECT_EQ(lineStart(layout, 1), static_cast<int>(std::strlen(c.firstWord)));
    }
}

TEST(TextLayout, ArabicRunsRightToLeftInJoinedForms) {
    TextLayout layout;
    const std::string text = "مرحبا";
    layout.update(text, format(kUnicodeFont, 30), kNoWrap);
    // The text is 5 letters of 2 bytes, so size() - 2 = 8 is where the last letter starts. Read
    // from right to left, the first letter must stand further right than the last.
    EXPECT_GT(caretX(layout, 0), caretX(layout, static_cast<int>(text.size()) - 2));

    TextLayout isolated;
    isolated.update("ب", format(kUnicodeFont, 30), kNoWrap);
    TextLayout joined;
    // One letter three times over takes a different joined shape at the start, middle and end.
    // Three distinct glyph ids, none equal to the isolated one, show that shaping took place.
    joined.update("ببب", format(kUnicodeFont, 30), kNoWrap);
    const std::vector<PangoGlyph> alone = glyphs(isolated);
    const std::vector<PangoGlyph> forms = glyphs(joined);
    ASSERT_EQ(alone.size(), 1u);
    ASSERT_EQ(forms.size(), 3u);
    EXPECT_EQ(std::set<PangoGlyph>(forms.begin(), forms.end()).size(), 3u) << "initial, medial and final forms";
    for (const PangoGlyph g : forms) EXPECT_NE(g, alone[0]);
}

// Alignment means the same side for every script, although pango mirrors it for right-to-left
// paragraphs.
TEST(TextLayout, AlignmentKeepsItsSideForRightToLeftText) {
    constexpr double kWidth = 300;
    for (const char* text : {"Hole", "مرحبا"}) {
        for (const auto align : {TextTemplate::Align::Left, TextTemplate::Align::Center, TextTemplate::Align::Right}) {
            SCOPED_TRACE(std::string(text) + " align " + std::to_string(static_cast<int>(align)));
            TextFormat f = format(kUnicodeFont, 20);
            f.align = align;
            TextLayout layout;
            layout.update(text, f, kWidth);
            // The room left beside the text. A text 100 pixels wide in 300 leaves 200, so its left
            // edge is expected at 0, 100 or 200.
            const double spare = kWidth - layout.width();
            const double expected = align == TextTemplate::Align::Left     ? 0
                                    : align == TextTemplate::Align::Center ? spare / 2
                                                                           : spare;
            EXPECT_NEAR(layout.logicalRect().x, expected, 0.5);
        }
    }
}

TEST(TextLayout, DrawingAtAnyScaleLeavesMetricsAlone) {
    TextLayout layout;
    layout.update("Hole in one ゴルフ", format("Abel Regular", 17), kNoWrap);
    const double width = layout.width();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 200);
    cairo_t* cr = cairo_create(surface);
    // A context scaled by 5 could make Pango measure again for the larger device size, which would
    // shift line breaks and alignment between drawings.
    cairo_scale(cr, 5, 5);
    layout.draw(cr, 1, 1, 0xFF000000);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    PangoRectangle logical;
    // Asks Pango for its current extents after drawing, so the comparison with the earlier width
    // does not rest on what width() returns now.
    pango_layout_get_extents(layout.pangoLayout(), nullptr, &logical);
    EXPECT_DOUBLE_EQ(static_cast<double>(logical.width) / PANGO_SCALE, width);
}

}  // namespace
}  // namespace rt
