// Every sound the game asks for by name is in the sound library, so no cue is lost to a typo or a
// name never added to the manifest: the names the code plays by literal, the courses' music and
// the names the presets make up from their variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data.h"
#include "core/global_record.h"
#include "core/save_data.h"
#include "core/save_fixture.h"
#include "core/shell_state.h"
#include "core/snd_preset.h"
#include "core/sound_fakes.h"
#include "core/source_files.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/play.h"
#include "runtime/sound/sound_library.h"

namespace nf {
namespace {

class SoundNames : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        SaveData::CreateSaveObjects();
        rig = std::make_unique<SoundRig>();
        ShellState::stopwatch_recordplayer = SndPreset::recordPlayerNever;
    }
    void TearDown() override {
        ShellState::stopwatch_recordplayer = SndPreset::recordPlayerNever;
        SaveTest::TearDown();
    }

    // Each name with where it was found.
    std::vector<std::string> codeLiterals() const {
        std::vector<std::string> out;
        for (const SourceFile& file : GameSourceFiles()) {
            for (const NameLiteral& played : FirstArgumentLiterals(file.code, "playSound"))
                out.push_back(played.text + " in " + file.path);
        }
        return out;
    }
    static std::vector<std::string> courseMusic() {
        std::vector<std::string> out;
        for (int id = 0; id < CName::total; ++id) out.push_back(std::string(Data::Course(id)->music) + " of course " + std::to_string(id));
        return out;
    }
    // Every preset many times over, so that each variant turns up.
    std::vector<std::string> presetsPlayed() {
        for (int species = 0; species < 18; ++species) GlobalRecord::setEntry("species", species, 0);
        for (int round = 0; round < 200; ++round) {
            for (int material = 0; material < MatID::total; ++material) SndPreset::PlayWallSound(material, 1);
            for (int skin = BType::def; skin <= BType::location; ++skin) SndPreset::PlayTripSkinSound(skin, 1);
            for (int species = 0; species < 18; ++species) SndPreset::SpeciesNoise(species);
            SndPreset::click();
            SndPreset::tab();
            rig->clock.ms += 20000;
        }
        std::vector<std::string> out;
        for (const std::string& name : rig->sound.names()) out.push_back(name + " from a preset");
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    std::unique_ptr<SoundRig> rig;
};

TEST_F(SoundNames, EverySoundTheGameAsksForIsInTheLibrary) {
    const auto library = rt::SoundLibrary::fromManifest(
        std::filesystem::path(NF_ASSET_DIR) / "sounds/manifest.json", NF_SOUND_DIR);
    const std::vector<std::string> known = library.names();
    const struct {
        const char* source;
        std::function<std::vector<std::string>()> names;
        std::size_t atLeast;  // so that a scan that finds nothing cannot pass
    } sources[] = {
        {"literal names in the code", [this] { return codeLiterals(); }, 6},
        {"course music", [] { return courseMusic(); }, 10},
        {"the presets", [this] { return presetsPlayed(); }, 20},
    };
    const auto has = [&](const std::string& name) { return std::binary_search(known.begin(), known.end(), name); };
    for (const auto& s : sources) {
        SCOPED_TRACE(s.source);
        const std::vector<std::string> names = s.names();
        EXPECT_GE(names.size(), s.atLeast);
        std::string missing;
        for (const std::string& found : names) {
            const std::string name = found.substr(0, found.find(' '));
            // A sound played with variants is in the library as its numbered takes.
            if (!has(name) && !has(name + "1")) missing += "\n  " + found;
        }
        EXPECT_TRUE(missing.empty()) << "sounds the library lacks:" << missing;
    }
}

}  // namespace
}  // namespace nf
