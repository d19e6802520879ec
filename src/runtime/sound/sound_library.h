#pragma once
// Where the sound of each class name lives. The names come from assets/sounds/manifest.json (its
// format is in docs/sounds.md): a name with a recipe is a WAV made by tools/wavgen into the build's
// sound folder, a name with a file is a WAV beside the manifest.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class SoundLibrary {
public:
    // Reads the manifest; an unreadable manifest is traced and gives an empty library.
    static SoundLibrary fromManifest(const std::filesystem::path& manifest,
                                     const std::filesystem::path& generatedFolder);
    // This build's library: the manifest in the assets and the sounds generated at build time.
    static SoundLibrary standard();

    void add(std::string className, std::filesystem::path file);
    // The WAV of `className`, or null when the library has no such name.
    const std::filesystem::path* file(std::string_view className) const;
    std::vector<std::string> names() const;  // sorted

private:
    std::map<std::string, std::filesystem::path, std::less<>> files_;
};

}  // namespace rt
