#pragma once
// A text field drawn with pango. Fonts are asked for by the names the art uses ("Teko Light",
// "Abel Regular", ...); the fontconfig file we ship maps them to installed free fonts.
// Text is given in logical order; pango shapes Arabic and lays out right-to-left runs itself.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/art/symbol.h"
#include "runtime/scene/display_object.h"

namespace rt {

struct TextFormat {
    std::string font = "Abel Regular";
    double size = 12;  // pixels
    uint32_t color = 0xFF000000;  // 0xAARRGGBB
    TextTemplate::Align align = TextTemplate::Align::Left;
    double leading = 0;  // extra pixels between lines
    bool bold = false;
    bool operator==(const TextFormat&) const = default;
};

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
    void setWordWrap(bool w);  // wrap at the field width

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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
