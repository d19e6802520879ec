#include "runtime/art/art_library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/art/symbol_instance.h"
#include "runtime/art/symbol_reader.h"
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
    std::sort(files.begin(), files.end());
    return loadFiles(files, folder);
}

bool ArtLibrary::loadFile(const std::string& path) {
    return loadFiles({path}, fs::path(path).parent_path().string());
}

bool ArtLibrary::loadFiles(const std::vector<std::string>& files, const std::string& folder) {
    const size_t before = errors_.size();
    std::vector<std::shared_ptr<SymbolDef>> added;
    for (const auto& f : files) readFile(f, folder, added);
    resolve(added);
    dropCycles(added);
    return errors_.size() == before;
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
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        fault(path + ": not JSON: " + e.what());
        return;
    }
    const auto list = doc.is_object() ? doc.find("symbols") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array() || doc.size() != 1) {
        fault(path + ": an art file is {\"symbols\": [ ... ]}");
        return;
    }
    std::vector<std::string> faults;
    const SymbolSource source{path, folder};
    for (const auto& object : *list) {
        auto def = readSymbol(object, source, faults);
        if (!def) continue;
        const auto it = symbols_.find(def->name);
        if (it != symbols_.end()) {
            faults.push_back(path + ": " + def->name + ": defined again (first in " + it->second->sourceFile + ")");
            continue;
        }
        added.push_back(def);
        symbols_.emplace(def->name, std::move(def));
    }
    for (auto& f : faults) fault(std::move(f));
}

void ArtLibrary::resolve(const std::vector<std::shared_ptr<SymbolDef>>& added) {
    for (const auto& def : added) {
        for (Placement& p : def->placements) {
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
    enum class State { Unseen, Open, Done };
    std::map<const SymbolDef*, State> state;
    std::vector<const SymbolDef*> path;
    auto visit = [&](auto& self, SymbolDef& def) -> void {
        state[&def] = State::Open;
        path.push_back(&def);
        auto& ps = def.placements;
        for (auto it = ps.begin(); it != ps.end();) {
            const SymbolDef* child = it->def.get();
            const State s = child ? state[child] : State::Done;
            if (s == State::Open) {
                std::string chain;
                for (auto p = std::find(path.begin(), path.end(), child); p != path.end(); ++p) chain += (*p)->name + " > ";
                fault(def.sourceFile + ": " + def.name + ": places itself through " + chain + child->name);
                it = ps.erase(it);
                continue;
            }
            if (s == State::Unseen) {
                const auto own = symbols_.find(child->name);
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
}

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

std::shared_ptr<Clip> ArtLibrary::createClip(std::string_view name) const {
    auto made = create(name);
    if (auto clip = std::dynamic_pointer_cast<Clip>(made)) return clip;
    trace("symbol is not a clip: " + std::string(name));
    return std::make_shared<Clip>();
}

}  // namespace rt
