#pragma once
// Guesses the language of a text from its script, for texts whose language nobody gave. It only
// tells the CJK languages apart (the one thing font choice depends on): Han characters are drawn
// in Japanese, Korean or Traditional Chinese forms.

#include <string_view>

namespace rt {

// "ko" when the text holds Hangul, else "ja" when it holds kana, else "zh-hant" when it holds Han
// characters, else "" (pango then follows each script's own default).
std::string_view guessLanguage(std::string_view utf8);

}  // namespace rt
