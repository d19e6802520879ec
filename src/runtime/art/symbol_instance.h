#pragma once
// Makes the display object a library symbol describes: a Clip with its timeline and bound script,
// a Shape, a Bitmap or a TextField, named by the symbol (className).

#include <memory>

#include "runtime/art/symbol.h"
#include "runtime/scene/display_object.h"

namespace rt {

std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const SymbolDef>& def);

}  // namespace rt
