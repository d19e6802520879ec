/*
 * Scans a text once, character by character, and picks a language tag from the scripts it meets.
 */
#include "runtime/text/text_language.h"

#include <glib.h>

namespace rt {
namespace {

bool isHangul(gunichar c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

bool isKana(gunichar c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool isHan(gunichar c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

std::string_view guessLanguage(std::string_view utf8) {
    bool kana = false;
    bool han = false;
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    while (p < end) {
        const gunichar c = g_utf8_get_char_validated(p, end - p);
        // Both error values are caught before the pointer moves, because g_utf8_next_char trusts
        // the lead byte and could step past `end` on a truncated character.
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
            ++p;  // a stray byte; the layout replaces it, the guess just skips it
            continue;
        }
        // Hangul settles the answer at once, while kana and Han must wait for the end: "東京" gives
        // "zh-hant", but "東京の" gives "ja".
        if (isHangul(c)) return "ko";
        kana = kana || isKana(c);
        han = han || isHan(c);
        p = g_utf8_next_char(p);
    }
    if (kana) return "ja";
    return han ? "zh-hant" : "";
}

}  // namespace rt
