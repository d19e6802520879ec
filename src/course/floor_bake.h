#pragma once
// The visible greens' walls are vector art with many edges; drawing them every frame is costly, so
// each floor's borders are baked once per hole into one smoothed image at twice their size and
// the vector art is hidden.

#include <memory>

#include "runtime/scene/container.h"

namespace nf {

// Bakes `borders` (a child of `mov`) into an image placed where it was drawn, replacing `slot`'s
// image of an earlier bake instead of adding a second one. `darken` gives the floor copy its
// black tint of 0.8 (the raised edge copy keeps its colours). Borders with nothing drawn leave
// the slot empty.
void BakeBorders(rt::Container& mov, rt::DisplayObject& borders, std::shared_ptr<rt::DisplayObject>& slot,
                 bool darken);

}  // namespace nf
