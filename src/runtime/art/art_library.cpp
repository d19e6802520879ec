/*
 * Loads symbol definitions from JSON files, text or code into one map by name, and makes instances
 * from it. Each way in gathers the symbols it adopted into a list, then settle links their
 * placements to definitions and cuts cycles. Faults don't stop a load: they pile up in errors_,
 * and a load succeeds if that list did not grow. The shared library can be swapped out for a scope
 * and put back.
 */
#include "runtime/art/art_library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "runtime/art/symbol_instance.h"
#include "runtime/scene/trace.h"

namespace rt {

namespace fs = std::filesystem;

ArtLibrary& ArtLibrary::shared() {
    static ArtLibrary library;
    return library;
}

void ArtLibrary::fault(std::string message) {
    trace("art: " + message);
    errors_.push_back(std::move(message));
}

// If reading the directory fails part-way, the files already found are not loaded either.
bool ArtLibrary::loadFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::string> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path().string());
    }
    if (ec) {
        fault(folder + ": can't read the art folder: " + ec.message());
        return false;
    }
    // Directory order is unspecified. Sorting fixes which of two symbols with the same name is
    // kept and in what order faults appear.
    std::sort(files.begin(), files.end());
    return loadFiles(files, folder);
}

bool ArtLibrary::loadFolders(const std::vector<std::string>& folders) {
    bool clean = true;
    // loadFolder stands to the left of && so that later folders are still loaded after one has
    // faulted.
    for (const std::string& folder : folders) clean = loadFolder(folder) && clean;
    return clean;
}

std::vector<std::string> ArtLibrary::gameFolders() { return {std::string(NF_ASSET_DIR) + "/art", NF_BUILT_ART_DIR}; }

bool ArtLibrary::loadFile(const std::string& path) {
    return loadFiles({path}, fs::path(path).parent_path().string());
}

bool ArtLibrary::loadFiles(const std::vector<std::string>& files, const std::string& folder) {
    // errors_ keeps the faults of earlier loads, so this load is judged by growth from here, not
    // by the list being empty.
    const size_t before = errors_.size();
    std::vector<std::shared_ptr<SymbolDef>> added;
    for (const auto& f : files) readFile(f, folder, added);
    return settle(added, before);
}

bool ArtLibrary::loadText(std::string_view json, const std::string& name, const std::string& folder) {
    const size_t before = errors_.size();
    std::vector<std::shared_ptr<SymbolDef>> added;
    readText(json, SymbolSource{name, folder}, added);
    return settle(added, before);
}

bool ArtLibrary::add(const std::vector<std::shared_ptr<SymbolDef>>& symbols) {
    const size_t before = errors_.size();
    std::vector<std::shared_ptr<SymbolDef>> added;
    std::vector<std::string> faults;
    for (const auto& def : symbols) {
        if (!def || def->name.empty()) {
            faults.push_back("code: a symbol needs a name");
            continue;
        }
        // Written into the caller's own definition, so later messages about it have a source to
        // name.
        if (def->sourceFile.empty()) def->sourceFile = "code";
        adopt(def, added, faults);
    }
    for (auto& f : faults) fault(std::move(f));
    return settle(added, before);
}

// References are resolved once every symbol of a load is in, so they may point either way.
bool ArtLibrary::settle(const std::vector<std::shared_ptr<SymbolDef>>& added, size_t faultsBefore) {
    resolve(added);
    dropCycles(added);
    return errors_.size() == faultsBefore;
}

// The first definition of a name wins. A later one is reported with the source of the first and is
// left out of `added`, so it is not resolved either.
void ArtLibrary::adopt(std::shared_ptr<SymbolDef> def, std::vector<std::shared_ptr<SymbolDef>>& added,
                       std::vector<std::string>& faults) {
    const auto it = symbols_.find(def->name);
    if (it != symbols_.end()) {
        faults.push_back(def->sourceFile + ": " + def->name + ": defined again (first in " + it->second->sourceFile +
                         ")");
        return;
    }
    // `added` takes its copy first, because the next line moves def away.
    added.push_back(def);
    symbols_.emplace(def->name, std::move(def));
}

void ArtLibrary::readFile(const std::string& path, const std::string& folder,
                          std::vector<std::shared_ptr<SymbolDef>>& added) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fault(path + ": can't open the file");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    readText(text.str(), SymbolSource{path, folder}, added);
}

void ArtLibrary::readText(std::string_view text, const SymbolSource& source,
                          std::vector<std::shared_ptr<SymbolDef>>& added) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        fault(source.file + ": not JSON: " + e.what());
        return;
    }
    const auto list = doc.is_object() ? doc.find("symbols") : doc.end();
    // The object must hold "symbols" and nothing else: {"symbols": [], "x": 1} is refused as a
    // whole, since its size is 2.
    if (!doc.is_object() || list == doc.end() || !list->is_array() || doc.size() != 1) {
        fault(source.file + ": an art file is {\"symbols\": [ ... ]}");
        return;
    }
    std::vector<std::string> faults;
    for (const auto& object : *list) {
        // A null result drops that symbol alone; the rest of the list is still read.
        if (auto def = readSymbol(object, source, faults)) adopt(std::move(def), added, faults);
    }
    for (auto& f : faults) fault(std::move(f));
}

// A placement whose symbol is unknown stays in the clip with a null def, which dropCycles then
// takes as having nothing below it.
void ArtLibrary::resolve(const std::vector<std::shared_ptr<SymbolDef>>& added) {
    for (const auto& def : added) {
        for (Placement& p : def->placements) {
            if (p.def) continue;  // built in code with its child in hand
            const auto it = symbols_.find(p.symbol);
            if (it == symbols_.end()) {
                fault(def->sourceFile + ": " + def->name + ": child \"" + p.instanceName + "\" uses unknown symbol " +
                      p.symbol);
                continue;
            }
            p.def = it->second;
        }
    }
}

// A clip that places itself, directly or through others, would be built without end: such
// placements are reported and taken out.
void ArtLibrary::dropCycles(const std::vector<std::shared_ptr<SymbolDef>>& added) {
    // Depth-first marks: Open is on the current path, Done is fully searched. If A places B and B
    // places A, visiting A enters B, which finds A Open. B's placement of A is erased and reported
    // as "B: places itself through A > B > A", while A keeps its B.
    enum class State { Unseen, Open, Done };
    std::map<const SymbolDef*, State> state;
    std::vector<const SymbolDef*> path;
    auto visit = [&](auto& self, SymbolDef& def) -> void {
        state[&def] = State::Open;
        path.push_back(&def);
        auto& ps = def.placements;
        for (auto it = ps.begin(); it != ps.end();) {
            const SymbolDef* child = it->def.get();
            // operator[] adds a missing child with the enum's zero value, so Unseen has to stay
            // the first enumerator.
            const State s = child ? state[child] : State::Done;
            if (s == State::Open) {
                std::string chain;
                for (auto p = std::find(path.begin(), path.end(), child); p != path.end(); ++p) chain += (*p)->name + " > ";
                fault(def.sourceFile + ": " + def.name + ": places itself through " + chain + child->name);
                // erase returns the placement after the removed one, so the loop must not advance
                // again.
                it = ps.erase(it);
                continue;
            }
            if (s == State::Unseen) {
                const auto own = symbols_.find(child->name);
                // The placement holds its child as const, while visiting may erase from it. The
                // map gives the writable pointer, used only when it is the very same object and
                // not merely one of the same name.
                if (own != symbols_.end() && own->second.get() == child) self(self, *own->second);
            }
            ++it;
        }
        path.pop_back();
        state[&def] = State::Done;
    };
    for (const auto& def : added) {
        if (state[def.get()] == State::Unseen) visit(visit, *def);
    }
}

void ArtLibrary::clear() {
    symbols_.clear();
    errors_.clear();
    images_.clear();
}

// A failed read is stored as null, so the file is not tried again until the images are cleared.
std::shared_ptr<BitmapData> ArtLibrary::image(const std::string& path) const {
    const auto it = images_.find(path);
    if (it != images_.end()) return it->second;
    auto data = BitmapData::loadPng(path);  // traced when unreadable; remembered as null then
    images_.emplace(path, data);
    return data;
}

// The shared object is exchanged in place, so references got from shared() stay valid and see the
// replacement. Images the replacement brought along are dropped.
ScopedArtLibrary::ScopedArtLibrary(ArtLibrary replacement)
    : saved_(std::exchange(ArtLibrary::shared(), std::move(replacement))) {
    ArtLibrary::shared().images_.clear();
}

ScopedArtLibrary::~ScopedArtLibrary() { ArtLibrary::shared() = std::move(saved_); }

bool ArtLibrary::has(std::string_view name) const { return symbols_.find(name) != symbols_.end(); }

std::shared_ptr<const SymbolDef> ArtLibrary::symbol(std::string_view name) const {
    const auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
}

std::shared_ptr<DisplayObject> ArtLibrary::create(std::string_view name) const {
    const auto def = symbol(name);
    if (!def) {
        trace("symbol not found: " + std::string(name));
        return std::make_shared<Clip>();
    }
    return instantiate(def);
}

// A missing symbol comes back from create as an empty Clip, passes the cast and is traced once,
// not twice.
std::shared_ptr<Clip> ArtLibrary::createClip(std::string_view name) const {
    auto made = create(name);
    if (auto clip = std::dynamic_pointer_cast<Clip>(made)) return clip;
    trace("symbol is not a clip: " + std::string(name));
    return std::make_shared<Clip>();
}

}  // namespace rt
