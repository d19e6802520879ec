#pragma once
// The key table: per key code a frame counter (0 idle, 1 pressed this frame, above 1 held, -1
// released this frame) and the text typed in the last 2.5 seconds. Only the desktop
// configuration and test mode feed it; on phones every key reads as idle.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nf {

class Keys {
public:
    static constexpr int kCodes = 223;
    static constexpr std::int64_t kTypedKeepMs = 2500;

    // The game's one key table, owned by the game state.
    static Keys& inst();

    // Key events as they arrive; a down of a key already down is a repeat and ignored.
    void KeyDown(int code);
    void KeyUp(int code);
    // Characters typed (backspace types none).
    void Typed(std::string_view text, std::int64_t nowMs);
    // Its own step once a frame: counters move on, pending events take over.
    void Step(std::int64_t nowMs);
    // Forgets every key and the typed text.
    void Reset();

    // The integer value of the longest number that ends the typed text (0 when none); empties it.
    int GetTypedNumber();
    // True, and the typed text emptied, when the typed text ends with `word`.
    bool CheckTyped(std::string_view word);

    std::array<int, kCodes> key{};
    std::array<int, kCodes> input{};
    std::string keystring;
    std::int64_t lastKeyMs = 0;

private:
    static bool Valid(int code) { return code >= 0 && code < kCodes; }
};

}  // namespace nf
