#pragma once
// How a text field's text looks: font, size, colour, alignment and line spacing.

#include <cstdint>
#include <string>

#include "runtime/art/symbol.h"

namespace rt {

struct TextFormat {
    std::string font = "Abel Regular";
    double size = 12;  // pixels
    uint32_t color = 0xFF000000;  // 0xAARRGGBB
    TextTemplate::Align align = TextTemplate::Align::Left;
    double leading = 0;  // extra pixels between lines
    bool bold = false;
    // The text's language ("ja", "ko", "zh-hant", "ar", ...): Han characters take its regional
    // forms. Empty: guessed from the text's script.
    std::string language;
    bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
