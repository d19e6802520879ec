#pragma once
// Text forms of enumeration members, for the few sets whose names the game reads or writes as text
// (frame labels named after holes, language codes). A names table is indexed by member value.

#include <array>
#include <cstddef>
#include <string_view>

namespace nf {

template <std::size_t N>
using EnumNames = std::array<std::string_view, N>;

// The member's text, or "" for a value outside the set.
template <std::size_t N>
constexpr std::string_view enumName(const EnumNames<N>& names, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N
               ? names[static_cast<std::size_t>(value)]
               : std::string_view{};
}

// The member whose text is exactly `text`, or -1.
template <std::size_t N>
constexpr int enumFromName(const EnumNames<N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace nf
