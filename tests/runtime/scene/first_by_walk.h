#pragma once
// What a name lookup must answer, found the slow way: the first child of that name by index.

#include <string_view>

#include "runtime/scene/container.h"

namespace rt::testing {

inline DisplayObject* firstByWalk(const Container& c, std::string_view name) {
    for (const auto& k : c.children()) {
        if (k->name() == name) return k.get();
    }
    return nullptr;
}

}  // namespace rt::testing
