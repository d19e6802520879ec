#pragma once
// A text field drawn with pango. Fonts are asked for by the names the art uses ("Teko Light",
// "Abel Regular", ...); the fontconfig file we ship maps them to installed free fonts.
// Text is given in logical order; pango shapes Arabic and lays out right-to-left runs itself.
//
// Like the classic text fields the art was drawn with, text sits 2 px inside the field's box on
// every side (the gutter), and an automatically sized box is the text's size plus the gutters.
// Text is not clipped to the box: a substituted font a little wider than the art's still shows.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/art/symbol.h"
#include "runtime/scene/display_object.h"
#include "runtime/text/text_format.h"

namespace rt {

class TextField : public DisplayObject {
public:
    enum class AutoSize { None, Left, Center, Right };

    TextField();
    ~TextField() override;
    static std::shared_ptr<TextField> fromTemplate(const TextTemplate& t);

    const std::string& text() const;
    void setText(std::string utf8);  // "\n" and "\r" break lines
    const TextFormat& format() const;
    void setFormat(const TextFormat& f);
    AutoSize autoSize() const;
    void setAutoSize(AutoSize a);  // the box follows the text, anchored at left, centre or right
    bool multiline() const;
    void setMultiline(bool m);
    bool wordWrap() const;
    void setWordWrap(bool w);  // wrap at the field width, in multi-line fields

    // The field's box (not a scale, unlike other objects).
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    double textWidth() const;   // of the laid-out text, pixels
    double textHeight() const;
    int numLines() const;

    Rect contentBounds() const override;
    bool hitContent(Point local, bool exact) const override;
    void drawContent(DrawContext& dc) const override;

    static constexpr double kGutter = 2;

private:
    struct Impl;
    // Marks the layout stale after a change of text or format and refits an auto-sized box.
    void layoutChanged();
    void fitBox();
    Point textOrigin() const;  // where the layout's top left sits in the field's space
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
