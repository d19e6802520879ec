#pragma once
// What the machinery scripts ask of the artwork and of chance: a named child of a drawn clip, as a
// clip with a timeline or as any drawn part, and a one-in-n draw of the game's random stream.

#include <string_view>

#include "core/data.h"
#include "runtime/scene/clip.h"

namespace nf {

// The child `name` of `parent` when it is a clip; null when either is missing.
inline rt::Clip* ChildClip(const rt::Clip* parent, std::string_view name) {
    return parent ? parent->childAs<rt::Clip>(name).get() : nullptr;
}

// The child `name` of `parent`, with or without a timeline of its own (a lamp, a face, a spark
// point); null when either is missing.
inline rt::DisplayObject* ChildPart(const rt::Clip* parent, std::string_view name) {
    return parent ? parent->childAs<rt::DisplayObject>(name).get() : nullptr;
}

// True with a chance of one in `n`.
inline bool OneIn(int n) { return static_cast<int>(Data::rng().next() * n) == 0; }

}  // namespace nf
