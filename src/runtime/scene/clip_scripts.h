#pragma once
// Binds behaviour written in C++ to library symbols: every Clip made from a bound symbol gets its
// own ClipScript from the factory. Game code binds its scripts once at start, before the first
// clip of the symbol is made.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/scene/clip.h"

namespace rt {

class ClipScripts {
public:
    using Factory = std::function<std::unique_ptr<ClipScript>()>;

    // Replaces an earlier binding of the same symbol.
    static void bind(std::string symbol, Factory make);
    template <class Script>
    static void bind(std::string symbol) {
        bind(std::move(symbol), [] { return std::make_unique<Script>(); });
    }
    static void unbind(std::string_view symbol);
    static bool isBound(std::string_view symbol);
    // A fresh script for a clip of `symbol`; null when nothing is bound.
    static std::unique_ptr<ClipScript> make(std::string_view symbol);
};

}  // namespace rt
