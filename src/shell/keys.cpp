/*
 * Collects key events in input as they arrive and moves them into key once a frame in Step, so
 * readers see a stable state between steps. Typed text gathers separately and is emptied when
 * matched or read.
 */
#include "shell/keys.h"

#include <cctype>

#include "core/game_state.h"

namespace nf {

Keys& Keys::inst() { return gameState.keys; }

void Keys::KeyDown(int code) {
    if (Valid(code) && key[code] <= 0) input[code] = 1;
}

void Keys::Typed(std::string_view text, std::int64_t nowMs) {
    if (text.empty()) return;
    keystring += text;
    lastKeyMs = nowMs;
}

void Keys::KeyUp(int code) {
    if (Valid(code)) input[code] = -1;
}

void Keys::Step(std::int64_t nowMs) {
    for (int code = 1; code < kCodes; ++code) {
        // Counting comes before the pending event, so a new press reads 1 for a whole frame, then
        // 2, 3; a release reads -1, then 0.
        if (key[code] != 0) ++key[code];
        if (input[code] != 0) {
            key[code] = input[code];
            input[code] = 0;
        }
    }
    if (!keystring.empty() && nowMs - lastKeyMs > kTypedKeepMs) keystring.clear();
}

void Keys::Reset() {
    key.fill(0);
    input.fill(0);
    keystring.clear();
    lastKeyMs = 0;
}

int Keys::GetTypedNumber() {
    std::size_t start = keystring.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(keystring[start - 1]))) --start;
    // Digits only: a longer number would not fit, so only the last nine count.
    if (keystring.size() - start > 9) start = keystring.size() - 9;
    const std::string digits = keystring.substr(start);
    keystring.clear();
    return digits.empty() ? 0 : std::stoi(digits);
}

bool Keys::CheckTyped(std::string_view word) {
    // Every text ends with the empty word, so that is refused.
    if (word.empty() || !std::string_view(keystring).ends_with(word)) return false;
    keystring.clear();
    return true;
}

}  // namespace nf
