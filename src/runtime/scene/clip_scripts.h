#pragma once
// Binds behaviour written in C++ to library symbols: every Clip made from a bound symbol gets its
// own ClipScript from the factory. Game code binds its scripts once at start, before the first
// clip of the symbol is made; scripts that work for one object (a course controller's machinery
// works for its course) are bound with it through ScriptBindings, which last as long as that object.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

private:
    friend class ScriptBindings;
    static Factory bound(std::string_view symbol);  // empty when nothing is bound
};

// Bindings owned by the object the scripts work for. Each script of a symbol bound here is made
// with that object (Script(context)); when the bindings go, so do their scripts' bindings, and
// whatever the symbols were bound to before comes back, so no clip made later gets a script of an
// object that is gone. Owners that bind the same symbol must end in the reverse order they began.
class ScriptBindings {
public:
    ScriptBindings() = default;
    ~ScriptBindings();
    ScriptBindings(const ScriptBindings&) = delete;
    ScriptBindings& operator=(const ScriptBindings&) = delete;

    void bind(std::string symbol, ClipScripts::Factory make);
    template <class Script, class Context>
    void bind(std::string symbol, Context& context) {
        bind(std::move(symbol), [&context] { return std::make_unique<Script>(context); });
    }

private:
    std::vector<std::pair<std::string, ClipScripts::Factory>> before_;  // what each bind replaced, in order
};

}  // namespace rt
