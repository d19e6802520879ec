#pragma once
// One pango layout of a text in a format, kept between frames: drawing it again costs only the
// glyph drawing. The owner calls update() when the text, the format or the wrap width changes.

#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>
#include <string_view>

#include "runtime/scene/geom.h"
#include "runtime/text/text_format.h"

namespace rt {

class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Lays the text out again. Lines break at line feeds and carriage returns; with `wrapWidth`
    // at or above 0 they also wrap at that width (pixels), between words or, for a word wider
    // than the line, between characters.
    void update(std::string_view utf8, const TextFormat& format, double wrapWidth);

    double width() const { return logical_.width; }
    double height() const { return logical_.height; }
    int lineCount() const { return lineCount_; }
    // Relative to the layout's origin. Wrapped centred or right-aligned lines give x above 0;
    // the ink may reach beyond the logical box (accents, overhangs).
    const Rect& logicalRect() const { return logical_; }
    const Rect& inkRect() const { return ink_; }

    // Draws with the layout's top left at (x, y) of the cairo space, in a 0xAARRGGBB colour.
    void draw(cairo_t* cr, double x, double y, uint32_t argb) const;

    PangoLayout* pangoLayout() const { return layout_; }

private:
    PangoLayout* layout_;
    Rect logical_;
    Rect ink_;
    int lineCount_ = 1;
};

}  // namespace rt
