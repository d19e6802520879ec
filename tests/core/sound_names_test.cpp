// Every sound the game's code plays by a literal name is in the sound library, so no cue is lost
// to a typo or a name never added to the manifest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/source_files.h"
#include "runtime/sound/sound_library.h"

namespace nf {
namespace {

TEST(SoundNames, EverySoundTheCodePlaysByNameIsInTheLibrary) {
    const auto library = rt::SoundLibrary::fromManifest(
        std::filesystem::path(NF_ASSET_DIR) / "sounds/manifest.json", NF_SOUND_DIR);
    const std::vector<std::string> known = library.names();
    int seen = 0;
    std::string missing;
    for (const SourceFile& file : GameSourceFiles()) {
        for (const NameLiteral& played : FirstArgumentLiterals(file.code, "playSound")) {
            ++seen;
            if (!std::binary_search(known.begin(), known.end(), played.text))
                missing += "\n  " + played.text + " in " + file.path;
        }
    }
    EXPECT_GT(seen, 5) << "the scan found the code's sounds";
    EXPECT_TRUE(missing.empty()) << "sounds the library lacks:" << missing;
}

}  // namespace
}  // namespace nf
