/*
 * Keeps one program-wide map from symbol name to script factory, which Clip's constructor consults
 * through make. ScriptBindings layers temporary bindings on it by saving what each bind replaced
 * and putting it back on destruction.
 */
#include "runtime/scene/clip_scripts.h"

#include <map>

namespace rt {
namespace {

// Built on first use, so binding from another file's static initialiser works. std::less<> allows
// lookup by string_view without building a string.
std::map<std::string, ClipScripts::Factory, std::less<>>& registry() {
    static std::map<std::string, ClipScripts::Factory, std::less<>> r;
    return r;
}

}  // namespace

void ClipScripts::bind(std::string symbol, Factory make) { registry()[std::move(symbol)] = std::move(make); }

void ClipScripts::unbind(std::string_view symbol) {
    const auto it = registry().find(symbol);
    if (it != registry().end()) registry().erase(it);
}

bool ClipScripts::isBound(std::string_view symbol) { return registry().find(symbol) != registry().end(); }

std::unique_ptr<ClipScript> ClipScripts::make(std::string_view symbol) {
    const auto it = registry().find(symbol);
    if (it == registry().end() || !it->second) return nullptr;
    return it->second();
}

ClipScripts::Factory ClipScripts::bound(std::string_view symbol) {
    const auto it = registry().find(symbol);
    return it == registry().end() ? Factory{} : it->second;
}

ScriptBindings::~ScriptBindings() {
    // Newest first, so a symbol bound twice here goes back through its first binding to the one
    // from before this object.
    for (auto it = before_.rbegin(); it != before_.rend(); ++it) {
        if (it->second) {
            ClipScripts::bind(it->first, std::move(it->second));
        } else {
            ClipScripts::unbind(it->first);
        }
    }
}

void ScriptBindings::bind(std::string symbol, ClipScripts::Factory make) {
    // The old factory must be copied before the bind below overwrites it.
    before_.emplace_back(symbol, ClipScripts::bound(symbol));
    ClipScripts::bind(std::move(symbol), std::move(make));
}

}  // namespace rt
