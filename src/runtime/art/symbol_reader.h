#pragma once
// Turns one symbol of an art file (a JSON object, see docs/art-format.md) into its definition,
// reporting every fault it finds as "<file>: <symbol>: <fault>". References to other symbols are
// resolved later by the library, once every file is read.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/art/symbol.h"

namespace rt {

struct SymbolSource {
    std::string file;    // for messages
    std::string folder;  // bitmap files are found from here
};

// Null when the object can't be a symbol at all (no name, no kind); otherwise the definition with
// whatever parts were sound, faults listed in `faults`.
std::shared_ptr<SymbolDef> readSymbol(const nlohmann::json& object, const SymbolSource& source,
                                      std::vector<std::string>& faults);

}  // namespace rt
