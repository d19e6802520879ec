#pragma once
// The game's own source files (src/, .cpp and .h), for tests that check every name the code asks
// for by a literal: text keys, sound names.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace nf {

struct SourceFile {
    std::string path;  // relative to src/
    std::string code;
};

inline std::vector<SourceFile> GameSourceFiles() {
    const std::filesystem::path src = std::filesystem::path(NF_ASSET_DIR).parent_path() / "src";
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({std::filesystem::relative(entry.path(), src).string(), text.str()});
    }
    return files;
}

}  // namespace nf
