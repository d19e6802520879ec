#include "runtime/scene/clip_scripts.h"

#include <map>

namespace rt {
namespace {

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

}  // namespace rt
