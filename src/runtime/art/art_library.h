#pragma once
// The art library: every symbol of the JSON art files (docs/art-format.md), loaded once at start,
// checked, and instantiated by name from anywhere in the game.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art/symbol.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/display_object.h"

namespace rt {

class ArtLibrary {
public:
    // The process-wide library game code creates its symbols from.
    static ArtLibrary& shared();

    // Reads every *.json file of the folder, in name order, and adds their symbols. References
    // between symbols may cross files. Faults (each naming file, symbol and fault) are traced and
    // kept in errors(); the intact parts still load. False when any fault was found.
    bool loadFolder(const std::string& folder);
    bool loadFile(const std::string& path);
    void clear();

    bool has(std::string_view name) const;
    size_t size() const { return symbols_.size(); }
    std::shared_ptr<const SymbolDef> symbol(std::string_view name) const;  // null when missing
    // A new instance of the symbol; a missing one is traced ("symbol not found: X") and gives an
    // empty Clip, so game code can go on.
    std::shared_ptr<DisplayObject> create(std::string_view name) const;
    // The same for symbols used as clips; a symbol of another kind is traced and gives an empty Clip.
    std::shared_ptr<Clip> createClip(std::string_view name) const;

    const std::vector<std::string>& errors() const { return errors_; }

private:
    bool loadFiles(const std::vector<std::string>& files, const std::string& folder);
    void readFile(const std::string& path, const std::string& folder, std::vector<std::shared_ptr<SymbolDef>>& added);
    void resolve(const std::vector<std::shared_ptr<SymbolDef>>& added);
    void dropCycles(const std::vector<std::shared_ptr<SymbolDef>>& added);
    void fault(std::string message);

    std::map<std::string, std::shared_ptr<SymbolDef>, std::less<>> symbols_;
    std::vector<std::string> errors_;
};

}  // namespace rt
