#pragma once
// Symbols written in code, for tests and tools that need art without files: a fixture of a few
// zones is a few lines. Put them into a library with ArtLibrary::add, or make a Clip of one
// directly; a placement either holds its child's definition or only names it for the library to
// resolve.
//
//     auto zone = symbols::polygonDef("Pad", {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
//     auto zones = symbols::clipDef("Zones", 18);
//     symbols::place(*zones, zone, 3, 3, "pad1", MatrixParts{120, 40, 0.2, 0.2, 30, 0}.toMatrix());

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/art/symbol.h"
#include "runtime/scene/geom.h"

namespace rt::symbols {

std::shared_ptr<SymbolDef> clipDef(const std::string& name, int frames = 1);
// A shape of one closed outline, filled solid (0xAARRGGBB); it hits where it is filled.
std::shared_ptr<SymbolDef> polygonDef(const std::string& name, const std::vector<Point>& outline,
                                      uint32_t argb = 0xFF808080);
std::shared_ptr<SymbolDef> boxDef(const std::string& name, const Rect& box, uint32_t argb = 0xFF808080);

// Places `child` over frames [first, last] above the parent's earlier placements. Without `at` it
// has no keys (its instance keeps whatever transform it is given); with it, one key from `first`.
// The returned placement can be given more keys.
Placement& place(SymbolDef& parent, const std::shared_ptr<const SymbolDef>& child, int first, int last,
                 const std::string& instanceName);
Placement& place(SymbolDef& parent, const std::shared_ptr<const SymbolDef>& child, int first, int last,
                 const std::string& instanceName, const Matrix& at);
// The same by the child's name, resolved when the parent is added to a library.
Placement& place(SymbolDef& parent, const std::string& childSymbol, int first, int last,
                 const std::string& instanceName, const Matrix& at = Matrix::identity());

void act(SymbolDef& clip, int frame, FrameAction::Op op, int target = 0, const std::string& label = "");
void label(SymbolDef& clip, int frame, const std::string& name);  // kept in frame order

}  // namespace rt::symbols
