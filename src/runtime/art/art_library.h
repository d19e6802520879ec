#pragma once
// The art library: every symbol of the JSON art files (docs/art-format.md), loaded once at start,
// checked, and instantiated by name from anywhere in the game. Tests and tools may fill it from
// text or from symbols built in code (symbol_builder.h), and swap it for a scope (ScopedArtLibrary).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art/symbol.h"
#include "runtime/art/symbol_reader.h"
#include "runtime/draw/bitmap.h"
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
    // Every folder in turn (a symbol of one may place symbols of another); false when any faulted.
    bool loadFolders(const std::vector<std::string>& folders);
    // The game's own art: the hand-made files of assets/art, then the art the build compiles
    // (the greens and course artwork made from assets/holes).
    static std::vector<std::string> gameFolders();
    bool loadFile(const std::string& path);
    // One art file's text; `name` stands for the file in messages, bitmap files are found from
    // `folder`.
    bool loadText(std::string_view json, const std::string& name, const std::string& folder = "");
    // Symbols built in code, checked as a file's are. A placement that already holds its `def`
    // keeps it; one that only names its symbol is resolved by name, here or among earlier symbols.
    bool add(const std::vector<std::shared_ptr<SymbolDef>>& symbols);
    void clear();  // symbols, faults and images

    bool has(std::string_view name) const;
    size_t size() const { return symbols_.size(); }
    std::shared_ptr<const SymbolDef> symbol(std::string_view name) const;  // null when missing
    // A new instance of the symbol; a missing one is traced ("symbol not found: X") and gives an
    // empty Clip, so game code can go on.
    std::shared_ptr<DisplayObject> create(std::string_view name) const;
    // The same for symbols used as clips; a symbol of another kind is traced and gives an empty Clip.
    std::shared_ptr<Clip> createClip(std::string_view name) const;

    const std::vector<std::string>& errors() const { return errors_; }

    // The image of a bitmap file, read once and shared by every instance showing it (null, and
    // traced once, when unreadable). Instances take their images from the shared library.
    std::shared_ptr<BitmapData> image(const std::string& path) const;

private:
    friend class ScopedArtLibrary;
    bool loadFiles(const std::vector<std::string>& files, const std::string& folder);
    void readFile(const std::string& path, const std::string& folder, std::vector<std::shared_ptr<SymbolDef>>& added);
    void readText(std::string_view text, const SymbolSource& source, std::vector<std::shared_ptr<SymbolDef>>& added);
    void adopt(std::shared_ptr<SymbolDef> def, std::vector<std::shared_ptr<SymbolDef>>& added,
               std::vector<std::string>& faults);
    bool settle(const std::vector<std::shared_ptr<SymbolDef>>& added, size_t faultsBefore);
    void resolve(const std::vector<std::shared_ptr<SymbolDef>>& added);
    void dropCycles(const std::vector<std::shared_ptr<SymbolDef>>& added);
    void fault(std::string message);

    std::map<std::string, std::shared_ptr<SymbolDef>, std::less<>> symbols_;
    std::vector<std::string> errors_;
    mutable std::map<std::string, std::shared_ptr<BitmapData>, std::less<>> images_;
};

// While it lives, the shared library is `replacement` (empty unless given) with no images read
// yet; the library and images that were there before come back when it ends. Instances made
// meanwhile keep their symbols. Scopes nest.
class ScopedArtLibrary {
public:
    explicit ScopedArtLibrary(ArtLibrary replacement = {});
    ~ScopedArtLibrary();
    ScopedArtLibrary(const ScopedArtLibrary&) = delete;
    ScopedArtLibrary& operator=(const ScopedArtLibrary&) = delete;

    ArtLibrary& library() { return ArtLibrary::shared(); }

private:
    ArtLibrary saved_;
};

}  // namespace rt
