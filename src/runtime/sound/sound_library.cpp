/*
 * Builds a map from class name to WAV path, from a JSON manifest or through single additions, and
 * answers lookups from it. Nothing here opens a WAV or checks that one exists; a path is stored as
 * given.
 */
#include "runtime/sound/sound_library.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "runtime/scene/trace.h"

namespace rt {

namespace fs = std::filesystem;

SoundLibrary SoundLibrary::fromManifest(const fs::path& manifest, const fs::path& generatedFolder) {
    SoundLibrary library;
    std::ifstream in(manifest);
    // With exceptions turned off, malformed or missing input yields a discarded value, which the
    // test below catches.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || doc.is_discarded() || !doc.is_object() || !doc.contains("sounds")
        || !doc["sounds"].is_object()) {
        trace("sound manifest unreadable: " + manifest.string());
        return library;
    }
    for (const auto& [name, entry] : doc["sounds"].items()) {
        const auto file = entry.is_object() ? entry.find("file") : entry.end();
        if (file != entry.end() && file->is_string()) {
            library.add(name, manifest.parent_path() / file->get<std::string>());
        } else {
            library.add(name, generatedFolder / (name + ".wav"));
        }
    }
    return library;
}

SoundLibrary SoundLibrary::standard() {
    return fromManifest(fs::path(NF_ASSET_DIR) / "sounds" / "manifest.json", fs::path(NF_SOUND_DIR));
}

// A name added twice keeps the later path.
void SoundLibrary::add(std::string className, fs::path file) { files_[std::move(className)] = std::move(file); }

// The pointer aims into the map, so it lasts as long as the entry does, and a later add of the
// same name changes the path it shows.
const fs::path* SoundLibrary::file(std::string_view className) const {
    const auto it = files_.find(className);
    return it == files_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(files_.size());
    for (const auto& [name, file] : files_) out.push_back(name);
    return out;
}

}  // namespace rt
