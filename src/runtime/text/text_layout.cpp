/*
 * Wraps one pango layout that is reused for every text it is given. update() pushes text, font,
 * language, width, spacing and alignment into it, then stores the measured rectangles and line
 * count in pixels, so the metric getters cost nothing. Because the pango object outlives each
 * update, every setting is written again each time, including those that return to a default.
 * draw() only paints the result of the last update().
 */
#include "runtime/text/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/scene/trace.h"
#include "runtime/text/font_setup.h"
#include "runtime/text/text_language.h"

namespace rt {
namespace {

// A font of size 0 would give cairo a singular font matrix; FreeType refuses faces far larger
// than any screen.
constexpr double kSmallestSize = 0.1;
constexpr double kLargestSize = 10000;
// Pango counts in 1/1024 pixel in an int; sizes, spacings and widths are held within this many
// pixels so that they never wrap round.
constexpr double kLargestPixels = 1e6;

int pangoUnits(double pixels) {
    // Rounding a NaN or infinity to an integer has no defined result, so those become 0. At the
    // limit, 1,000,000 × 1024 is about 1.02 billion, which fits a 32-bit int; 1.5 pixels give
    // 1536.
    const double held = std::isfinite(pixels) ? std::clamp(pixels, -kLargestPixels, kLargestPixels) : 0;
    return static_cast<int>(std::lround(held * PANGO_SCALE));
}

// Pango swaps left and right for a paragraph that runs right to left; `rtl` undoes that, so a
// field asked to align left aligns left whatever its script.
PangoAlignment pangoAlignment(TextTemplate::Align align, bool rtl) {
    switch (align) {
    case TextTemplate::Align::Center:
        return PANGO_ALIGN_CENTER;
    case TextTemplate::Align::Right:
        return rtl ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
    case TextTemplate::Align::Left:
        break;
    }
    return rtl ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

Rect toPixels(const PangoRectangle& r) {
    return {static_cast<double>(r.x) / PANGO_SCALE, static_cast<double>(r.y) / PANGO_SCALE,
            static_cast<double>(r.width) / PANGO_SCALE, static_cast<double>(r.height) / PANGO_SCALE};
}

void setText(PangoLayout* layout, std::string_view utf8) {
    const auto length = static_cast<gssize>(utf8.size());
    // Validation with an explicit length also fails on a zero byte inside the text, so such text
    // takes the repair path too.
    if (g_utf8_validate(utf8.data(), length, nullptr)) {
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(length));
        return;
    }
    trace("text: invalid UTF-8 in a text field; bad bytes are shown as replacement characters");
    gchar* valid = g_utf8_make_valid(utf8.data(), length);
    // The repaired copy ends in a zero byte and holds none inside, so pango can find its length
    // itself.
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
}

void setFont(PangoLayout* layout, const TextFormat& format) {
    PangoFontDescription* font = pango_font_description_new();
    // With no family set, pango falls back to the one in the context's own font description.
    if (!format.font.empty()) pango_font_description_set_family(font, format.font.c_str());
    const double size =
        std::isfinite(format.size) ? std::clamp(format.size, kSmallestSize, kLargestSize) : kSmallestSize;
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    // The layout has made its own copy of the description, so this one must be freed here.
    pango_font_description_free(font);
}

void setLanguage(PangoLayout* layout, std::string_view utf8, const TextFormat& format) {
    // A language given in the format wins over the guess. The tag is copied into a string because
    // pango needs it zero-terminated.
    const std::string tag(format.language.empty() ? guessLanguage(utf8) : format.language);
    PangoAttrList* attributes = pango_attr_list_new();
    if (!tag.empty()) pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(tag.c_str())));
    // The list is set even when empty, since that removes the language an earlier update left on
    // the layout.
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

bool startsRightToLeft(PangoLayout* layout) {
    // The first line decides for the whole layout, because pango holds one alignment for all its
    // paragraphs.
    PangoLayoutLine* first = pango_layout_get_line_readonly(layout, 0);
    return first != nullptr && pango_layout_line_get_resolved_direction(first) == PANGO_DIRECTION_RTL;
}

}  // namespace

TextLayout::TextLayout() : layout_(pango_layout_new(textContext())) {
    // This takes effect only while a width is set; update() passes -1 to turn wrapping off.
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
}

TextLayout::~TextLayout() { g_object_unref(layout_); }

void TextLayout::update(std::string_view utf8, const TextFormat& format, double wrapWidth) {
    setText(layout_, utf8);
    setFont(layout_, format);
    setLanguage(layout_, utf8, format);
    pango_layout_set_width(layout_, wrapWidth >= 0 ? pangoUnits(wrapWidth) : -1);
    pango_layout_set_spacing(layout_, pangoUnits(format.leading));
    // The unswapped alignment comes first and clears any swap left by a previous right-to-left
    // text. Direction can be asked only once the new text is in. For Arabic aligned left, pango is
    // then told right, which it turns back into left.
    pango_layout_set_alignment(layout_, pangoAlignment(format.align, false));
    if (format.align != TextTemplate::Align::Center && startsRightToLeft(layout_)) {
        pango_layout_set_alignment(layout_, pangoAlignment(format.align, true));
    }

    PangoRectangle ink;
    PangoRectangle logical;
    // Measuring makes pango do the layout, so it has to follow all the settings above.
    pango_layout_get_extents(layout_, &ink, &logical);
    ink_ = toPixels(ink);
    logical_ = toPixels(logical);
    lineCount_ = pango_layout_get_line_count(layout_);
}

void TextLayout::draw(cairo_t* cr, double x, double y, uint32_t argb) const {
    // For 0x80FF0000 the alpha is 128 / 255, about 0.5, and red is 1. A fully transparent colour
    // returns before the cairo context is touched.
    const double alpha = static_cast<double>(argb >> 24) / 255;
    if (alpha <= 0) return;
    cairo_set_source_rgba(cr, static_cast<double>((argb >> 16) & 0xFF) / 255,
                          static_cast<double>((argb >> 8) & 0xFF) / 255, static_cast<double>(argb & 0xFF) / 255,
                          alpha);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout_);
    cairo_new_path(cr);  // leave no current point for whoever draws next
}

}  // namespace rt
