// Text boxes: font and size substitution per language, first values that never add up, line
// breaks, alignment, caching, and width fitting; Arabic, Thai and CJK texts measured.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/global_record.h"
#include "core/save_stores.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "enums/platform.h"
#include "runtime/scene/container.h"
#include "runtime/text/text_field.h"
#include "save_fixture.h"

namespace nf {
namespace {

using Align = rt::TextTemplate::Align;
// The font that marked Korean, Japanese, Traditional Chinese, Thai and Arabic texts are expected
// to get in place of the drawn one.
constexpr const char* kWide = "Arial Unicode MS Regular";

class TextBoxTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ShellState::platform = Platforms::iPhone;
    }
    void TearDown() override {
        // The platform is shared state and the caching test switches it to desktop, so it is put
        // back even when that test stops early.
        ShellState::platform = Platforms::iPhone;
        SaveTest::TearDown();
    }
    // A field as the art draws it, at y 100 with horizontal scale 1.5, in a holder of its own.
    std::shared_ptr<rt::TextField> Field(const std::string& font, double size = 40, Align align = Align::Left,
                                         bool multiline = false) {
        auto f = std::make_shared<rt::TextField>();
        // The name becomes the prefix under which the holder remembers the drawn values, such as
        // label_yp and label_size.
        f->setName("label");
        rt::TextFormat format;
        format.font = font;
        format.size = size;
        format.align = align;
        f->setFormat(format);
        f->setMultiline(multiline);
        f->setWidth(300);
        f->setHeight(60);
        f->setPosition(10, 100);
        f->setScaleX(1.5);
        // Drawn values are remembered on the holder, so a field with a fresh holder starts with
        // none. holder_ keeps only the latest one: finish with a field before building the next.
        holder_ = std::make_shared<rt::Container>();
        holder_->addChild(f);
        return f;
    }
    // Sets the language TextBox goes by. WidthLimitAdaptText reads langID from GlobalRecord
    // instead, so its alignment test does not use this helper.
    static void Language(int lang) { DeviceRecord::set("langID", lang); }

    std::shared_ptr<rt::Container> holder_;
};

TEST_F(TextBoxTest, FontSizeAndOffsetPerLanguage) {
    struct Case {
        int lang;
        const char* drawnFont;
        const char* text;
        // -1 leaves the choice to the device's language. A language given here applies its rules
        // even to a text without the xxx marker, as in the last row.
        int languageArg;
        double sizefactor;
        const char* font;
        double size;
        double y;
    };
    // Offsets are size × horizontal scale (1.5) × a factor per language.
    const Case cases[] = {
        {Lang::pl, "Abel Regular", "l_nokey", -1, 1, "Abel Regular", 40, 100},  // unmarked: as drawn
        {Lang::pl, "Abel Regular", "Slowoxxx", -1, 1, "Teko Light", 50, 100 - 50 * 1.5 * 0.1},
        {Lang::tr, "Abel Regular", "Kelimexxx", -1, 1, "Teko Light", 50, 92.5},
        {Lang::tr, "Teko Light", "Kelimexxx", -1, 1, "Teko Light", 40, 100},  // only Abel is replaced
        {Lang::ko, "Abel Regular", "단어xxx", -1, 1, kWide, 30, 100 + 30 * 1.5 * 0.2},
        {Lang::ko, "Abel Regular", "단어xxx", -1, 0.8, kWide, 24, 100 + 24 * 1.5 * 0.2},
        {Lang::ja, "Teko Light", "言葉xxx", -1, 1, kWide, 30, 109},
        {Lang::zhhant, "Poplar Std Black", "詞語xxx", -1, 1, kWide, 30, 109},
        {Lang::th, "Tempus Sans ITC", "คำxxx", -1, 1, kWide, 30, 109},
        {Lang::ar, "Abel Regular", "كلمةxxx", -1, 1, kWide, 30, 100 + 30 * 1.5 * 0.05},
        {Lang::en, "Poplar Std Black", "Wordxxx", -1, 2, "Poplar Std Black", 40, 100},  // factor: wide font only
        {Lang::en, "Courier", "Wordxxx", -1, 1, "Courier", 40, 100},  // a font of no rule stays
        {Lang::en, "Abel Regular", "日本語", Lang::ja, 1, kWide, 30, 109},  // a language forces its rules
    };
    for (const Case& c : cases) {
        Language(c.lang);
        auto f = Field(c.drawnFont);
        Set::TextBox(f.get(), c.text, Set::defaultTextColour, 1, c.languageArg, c.sizefactor);
        SCOPED_TRACE(std::string("lang ") + std::to_string(c.lang) + " text " + c.text);
        EXPECT_EQ(f->format().font, c.font);
        EXPECT_DOUBLE_EQ(f->format().size, c.size);
        EXPECT_DOUBLE_EQ(f->y(), c.y);
        // The marker only selects the font rules and must not reach the screen.
        EXPECT_EQ(f->text().find("xxx"), std::string::npos);
    }
}

TEST_F(TextBoxTest, LaterWritesStartFromTheDrawnValues) {
    Language(Lang::ko);
    auto f = Field("Abel Regular");
    // The first write stores the drawn y, size and font on the holder before changing the field.
    // The second must start from those: adding the offset to the current y would give 109 + 9 =
    // 118.
    Set::TextBox(f.get(), "하나xxx");
    Set::TextBox(f.get(), "둘xxx");
    EXPECT_DOUBLE_EQ(f->format().size, 30);
    EXPECT_DOUBLE_EQ(f->y(), 109) << "the offset is not added twice";
    EXPECT_DOUBLE_EQ(holder_->number("label_yp"), 100);
    EXPECT_DOUBLE_EQ(holder_->number("label_size"), 40);
    EXPECT_EQ(holder_->field("label_font").text(), "Abel Regular");
    // An unmarked text keeps the size and font the field has now, from its drawn position.
    Set::TextBox(f.get(), 1234);
    EXPECT_EQ(f->text(), "1234");
    EXPECT_EQ(f->format().font, kWide);
    // The position goes back to the drawn 100 because an unmarked text gets no offset, even though
    // the wide font is still in place.
    EXPECT_DOUBLE_EQ(f->y(), 100);
}

TEST_F(TextBoxTest, MarkersJoinedTextsNumbersAndLineBreaks) {
    struct Case {
        TextValue text;
        const char* shown;
        int lines;
    };
    // The marker is removed wherever it stands, not just at the end. In the third row the text
    // holds a backslash followed by the letter n, as two characters, and TextBox turns the pair
    // into a real line break.
    const Case cases[] = {
        {"Strokesxxx : 3", "Strokes : 3", 1},
        {"Axxx Bxxx", "A B", 1},
        {"first\\nsecondxxx", "first\nsecond", 2},
        {7, "7", 1},
        {2.5, "2.5", 1},
        {-0.25, "-0.25", 1},
    };
    Language(Lang::en);
    for (const Case& c : cases) {
        // The field is multi-line so that the row with a break can report two lines.
        auto f = Field("Teko Light", 40, Align::Left, true);
        Set::TextBox(f.get(), c.text);
        EXPECT_EQ(f->text(), c.shown);
        EXPECT_EQ(f->numLines(), c.lines) << c.shown;
    }
}

TEST_F(TextBoxTest, LeadingTightensOnlyMultilineTeko) {
    struct Case {
        const char* font;
        bool multiline;
        double leading;
    };
    const Case cases[] = {{"Teko Light", true, -14}, {"Teko Light", false, 0}, {"Abel Regular", true, 0}};
    // A marked Abel text turns into Teko Light in Polish and Turkish, which would spoil the Abel
    // row, so the language is fixed.
    Language(Lang::en);
    for (const Case& c : cases) {
        auto f = Field(c.font, 40, Align::Left, c.multiline);
        Set::TextBox(f.get(), "one\\ntwoxxx");
        EXPECT_DOUBLE_EQ(f->format().leading, c.leading) << c.font << " " << c.multiline;
    }
}

TEST_F(TextBoxTest, TheSameTextTwiceTouchesNothing) {
    Language(Lang::en);
    auto f = Field("Abel Regular");
    Set::TextBox(f.get(), "Holexxx", 0x112233);
    // The colour is given without alpha, and the field gets it fully opaque.
    EXPECT_EQ(f->format().color, 0xFF112233u);
    // The field is recoloured and moved by hand as a witness: if the repeated call wrote anything,
    // it would bring back the old colour and y.
    rt::TextFormat recoloured = f->format();
    recoloured.color = 0xFFFF0000;
    f->setFormat(recoloured);
    f->setY(5);
    Set::TextBox(f.get(), "Holexxx", 0x112233);
    EXPECT_EQ(f->format().color, 0xFFFF0000u);
    EXPECT_DOUBLE_EQ(f->y(), 5);
    // Colour -1 keeps the field's colour.
    Set::TextBox(f.get(), "Otherxxx", -1);
    // The text is new this time, so it is written, and red survives only because the colour
    // argument is -1.
    EXPECT_EQ(f->format().color, 0xFFFF0000u);
}

TEST_F(TextBoxTest, AlignmentAndAutoSizeFollowTheArt) {
    struct Case {
        int lang;
        Align drawn;
        bool multiline;
        const char* text;
        Align align;
        rt::TextField::AutoSize autoSize;
    };
    using AS = rt::TextField::AutoSize;
    // For a single-line field the drawn alignment becomes the autosize anchor, and a right-drawn
    // one is then set to left inside its box. Arabic turns a multi-line left alignment into right,
    // but only for marked text, and the anchor still follows the drawing.
    const Case cases[] = {
        {Lang::en, Align::Right, false, "Scorexxx", Align::Left, AS::Right},
        {Lang::en, Align::Center, false, "Scorexxx", Align::Center, AS::Center},
        {Lang::ar, Align::Left, true, "نتيجةxxx", Align::Right, AS::Left},
        {Lang::ar, Align::Right, false, "نتيجةxxx", Align::Left, AS::Right},  // single-line
        {Lang::ar, Align::Left, true, "12", Align::Left, AS::Left},           // unmarked
        {Lang::ar, Align::Center, true, "نتيجةxxx", Align::Center, AS::Center},
    };
    for (const Case& c : cases) {
        Language(c.lang);
        auto f = Field("Abel Regular", 40, c.drawn, c.multiline);
        // After the first write a right-drawn field has a left format. Taking the anchor from the
        // current format would make the second write anchor it on the left.
        for (const char* text : {c.text, "2nd"}) {  // a second write keeps the drawn anchor
            Set::TextBox(f.get(), text);
            EXPECT_EQ(f->autoSize(), c.autoSize) << c.text << " then " << text;
        }
        // The loop ended on "2nd", which is unmarked, and Arabic alignment depends on the marker,
        // so the row's own text is written again before the check.
        Set::TextBox(f.get(), c.text);
        EXPECT_EQ(f->format().align, c.align) << c.text;
    }
}

TEST_F(TextBoxTest, RightAutoSizeKeepsTheRightEdge) {
    Language(Lang::en);
    auto f = Field("Abel Regular", 40, Align::Right);
    // Undoes the helper's scale of 1.5, so that the right edge is simply 10 + 300 = 310.
    f->setScaleX(1);
    const double right = f->x() + f->width();
    // The field has to grow and then shrink again, and x must move each time to hold the edge.
    for (const char* text : {"1", "100000", "22"}) {
        Set::TextBox(f.get(), text);
        EXPECT_NEAR(f->x() + f->width(), right, 1e-9) << text;
    }
}

TEST_F(TextBoxTest, CachedAsBitmapOnPhonesOnly) {
    Language(Lang::en);
    auto f = Field("Abel Regular");
    // The last argument is the scale of the cached bitmap, read back below as cacheScale.
    Set::TextBox(f.get(), "Phonexxx", -1, 3);
    EXPECT_TRUE(f->cacheAsBitmap());
    EXPECT_DOUBLE_EQ(f->cacheScale(), 3);
    ShellState::platform = Platforms::desktop;
    auto d = Field("Abel Regular");
    Set::TextBox(d.get(), "Desktopxxx", -1, 3);
    EXPECT_FALSE(d->cacheAsBitmap());
    // The cast gives the null a field pointer's type, as a bare nullptr would also convert to a
    // shared pointer. Both of these calls pass simply by returning.
    Set::TextBox(static_cast<rt::TextField*>(nullptr), "ignored");
    Set::TextBox(std::shared_ptr<rt::DisplayObject>(holder_), "not a field: ignored");
}

// Scripts that need shaping, reordering or dictionary line breaks lay out with real extents, and
// a multi-line Arabic field wraps at its width.
TEST_F(TextBoxTest, ArabicThaiAndCjkFieldsMeasure) {
    struct Case {
        int lang;
        const char* text;
    };
    // Keep these texts long: each must measure over 200 on one line and must not fit the 300 wide
    // field when wrapped.
    const Case cases[] = {
        {Lang::ar, "هذه جملة طويلة باللغة العربية تلتف على عدة أسطر داخل الحقلxxx"},
        {Lang::th, "นี่คือประโยคภาษาไทยที่ยาวมากซึ่งต้องตัดคำเป็นหลายบรรทัดในช่องข้อความxxx"},
        {Lang::ja, "これは複数の行に折り返される長い日本語の文章ですxxx"},
        {Lang::ko, "이것은 여러 줄로 나뉘는 긴 한국어 문장입니다 정말 깁니다xxx"},
        {Lang::zhhant, "這是一個會換成好幾行的很長的繁體中文句子喔xxx"},
    };
    for (const Case& c : cases) {
        Language(c.lang);
        // A single-line field shows the full extent of the text, without wrapping hiding a bad
        // measurement.
        auto one = Field("Abel Regular");
        Set::TextBox(one.get(), c.text);
        EXPECT_GT(one->textWidth(), 200) << c.lang;
        EXPECT_EQ(one->numLines(), 1);
        auto wrapped = Field("Abel Regular", 40, Align::Left, true);
        wrapped->setWordWrap(c.lang != Lang::ar);  // Arabic: the fill turns wrapping on itself
        Set::TextBox(wrapped.get(), c.text);
        EXPECT_TRUE(wrapped->wordWrap());
        EXPECT_GT(wrapped->numLines(), 1) << c.lang;
        EXPECT_EQ(wrapped->format().language.empty(), false);
    }
}

TEST_F(TextBoxTest, WidthLimitShrinksOnTheSameBaseline) {
    struct Case {
        double width;
        int limit;
        double size;
        double y;
    };
    // The size shrinks by limit / width, so 400 against 200 turns 40 into 20. The field then moves
    // down by 0.65 of the size it lost: (40 - 20) × 0.65 = 13, which the first row writes as 0.325
    // × 40.
    const Case cases[] = {
        {400, 200, 20, 100 + 0.325 * 40},  // twice too wide: half the size, 0.325 × old size lower
        {400, 100, 10, 100 + (40 - 10) * 0.65},
        {150, 200, 40, 100},  // narrower already: untouched
    };
    for (const Case& c : cases) {
        auto f = Field("Abel Regular", 40, Align::Left, true);
        // Wrapping and multi-line are both on beforehand, so the checks below show that the call
        // turns them off.
        f->setWordWrap(true);
        // No text was written, so the limit is compared with the width set here.
        f->setWidth(c.width);
        Set::WidthLimitAdaptText(f.get(), c.limit, false);
        EXPECT_FALSE(f->multiline());
        EXPECT_FALSE(f->wordWrap());
        EXPECT_DOUBLE_EQ(f->format().size, c.size) << c.width;
        EXPECT_DOUBLE_EQ(f->y(), c.y) << c.width;
    }
}

TEST_F(TextBoxTest, WidthLimitAlignsByTheRecordsLanguage) {
    struct Case {
        int lang;
        Align align;
        rt::TextField::AutoSize autoSize;
    };
    const Case cases[] = {{Lang::ar, Align::Right, rt::TextField::AutoSize::Right},
                          {Lang::en, Align::Left, rt::TextField::AutoSize::Left}};
    for (const Case& c : cases) {
        GlobalRecord::set("langID", c.lang);
        // Drawn centred, so that both right and left are a change made by the call.
        auto f = Field("Abel Regular", 40, Align::Center);
        f->setText("Title");
        // The limit is far above the title's width, which leaves the alignment as the only thing
        // to change.
        Set::WidthLimitAdaptText(f.get(), 10000);
        EXPECT_EQ(f->format().align, c.align);
        EXPECT_EQ(f->autoSize(), c.autoSize);
    }
}

}  // namespace
}  // namespace nf
