#pragma once
// Symbol definitions written in code, for timeline tests that need no library files.

#include <memory>
#include <string>

#include "runtime/art/symbol.h"

namespace rt::testing {

inline std::shared_ptr<SymbolDef> clipDef(const std::string& name, int frames) {
    auto d = std::make_shared<SymbolDef>();
    d->name = name;
    d->totalFrames = frames;
    return d;
}

// Places `child` over [first, last]; the returned placement can be given keys.
inline Placement& place(SymbolDef& parent, const std::shared_ptr<const SymbolDef>& child, int first, int last,
                        const std::string& instanceName) {
    Placement p;
    p.firstFrame = first;
    p.lastFrame = last;
    p.symbol = child->name;
    p.def = child;
    p.instanceName = instanceName;
    p.depth = static_cast<int>(parent.placements.size());
    parent.placements.push_back(p);
    return parent.placements.back();
}

inline void act(SymbolDef& d, int frame, FrameAction::Op op, int target = 0, const std::string& label = "") {
    d.actions.push_back({frame, FrameAction{op, target, label}});
}

}  // namespace rt::testing
