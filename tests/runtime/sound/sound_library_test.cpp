/*
 * Checks that a sound manifest turns into names and file paths, that WAV headers give the right
 * length, and that the generated standard sounds are usable. Manifest and header tests write small
 * files into the fixture's folder and read them back through the library or readWavInfo. The last
 * test works on the real generated folder: it takes each name from the library, reads its header,
 * and for looping sounds decodes the samples as well.
 */
#include "runtime/sound/sound_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "runtime/sound/wav_info.h"
#include "sound_fixture.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

using SoundLibraryTest = test::SoundTest;

TEST_F(SoundLibraryTest, ManifestNamesRecipesInTheGeneratedFolderAndFilesBesideTheManifest) {
    // The temporary stream closes at the end of this statement, so the manifest is complete on
    // disk before fromManifest reads it.
    std::ofstream(folder_ / "manifest.json")
        << R"({"sounds": {"snd_made": {"kind": "chime"}, "snd_given": {"file": "rec/given.wav"}, "snd_plain": {}}})";
    const SoundLibrary lib = SoundLibrary::fromManifest(folder_ / "manifest.json", folder_ / "gen");
    // The names come back sorted, although the manifest lists snd_made first.
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"snd_given", "snd_made", "snd_plain"}));
    ASSERT_TRUE(lib.file("snd_made"));
    EXPECT_EQ(*lib.file("snd_made"), folder_ / "gen" / "snd_made.wav");
    EXPECT_EQ(*lib.file("snd_given"), folder_ / "rec" / "given.wav");
    EXPECT_EQ(lib.file("snd_other"), nullptr);
}

TEST_F(SoundLibraryTest, AnUnreadableManifestGivesAnEmptyLibraryAndATrace) {
    for (const char* text : {"", "{\"sounds\": [1]}", "not json"}) {
        // Each text must cause exactly one trace, so those of the previous round are dropped
        // first.
        traces_.clear();
        std::ofstream(folder_ / "manifest.json") << text;
        EXPECT_TRUE(SoundLibrary::fromManifest(folder_ / "manifest.json", folder_).names().empty()) << text;
        EXPECT_EQ(traces_.size(), 1u) << text;
    }
    EXPECT_TRUE(SoundLibrary::fromManifest(folder_ / "absent.json", folder_).names().empty());
}

TEST_F(SoundLibraryTest, WavHeadersGiveTheLength) {
    struct Case {
        const char* label;
        int ms;
        bool extraChunk;
        int cutBytes;
        double lengthMs;
    };
    // The third case works out as follows: 3199 bytes are 1599.5 two-byte frames, the half frame
    // left over does not count, and 1600 missing frames at 8 per millisecond take 200 ms off 500.
    const Case cases[] = {
        {"plain", 500, false, 0, 500},
        {"chunk before the data", 250, true, 0, 250},
        {"data cut short", 500, false, 3199, 300},  // 1600 frames are missing, and half a frame is left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::writeWav(folder_ / "x.wav", c.ms, c.extraChunk, c.cutBytes);
        const std::optional<WavInfo> info = readWavInfo(folder_ / "x.wav");
        ASSERT_TRUE(info);
        EXPECT_DOUBLE_EQ(info->lengthMs(), c.lengthMs);
    }
    std::ofstream(folder_ / "bad.wav") << "RIFF\x10\0\0\0WAVEdata";
    EXPECT_FALSE(readWavInfo(folder_ / "bad.wav"));
    EXPECT_FALSE(readWavInfo(folder_ / "absent.wav"));
}

// Samples of a mono 16-bit WAV written by the generator.
std::vector<int> samplesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> out;
    // Samples start after the 44-byte header of a plain WAV; the i + 1 bound drops an odd byte at
    // the end.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        // Low byte first; the cast to 16 bits restores the sign, so FF FF becomes 65535 and then
        // -1.
        out.push_back(std::int16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8));
    }
    return out;
}

TEST(StandardSounds, EveryNameHasAShortWavAndLoopsJoinWithoutAJump) {
    const SoundLibrary lib = SoundLibrary::standard();
    ASSERT_FALSE(lib.names().empty());
    // The names are checked before this, so a manifest that yields none fails even where no sounds
    // were generated.
    if (!fs::exists(NF_SOUND_DIR)) GTEST_SKIP() << "the sounds have not been generated in " << NF_SOUND_DIR;
    for (const std::string& name : lib.names()) {
        SCOPED_TRACE(name);
        const std::optional<WavInfo> info = readWavInfo(*lib.file(name));
        ASSERT_TRUE(info);
        EXPECT_GT(info->lengthMs(), 20);
        EXPECT_LE(info->lengthMs(), 10000);  // stand-ins stay small
        if (name.find("loop") == std::string::npos && name.find("music") == std::string::npos
            && name.find("atmos") == std::string::npos) {
            continue;
        }
        const std::vector<int> s = samplesOf(*lib.file(name));
        ASSERT_GT(s.size(), 2u);
        int largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        // On repeat the last sample is followed by the first. That step may be no larger than the
        // largest one inside the sound: 0, 5, 3 has steps of 5 and 2 and joins with 3, which
        // passes.
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    }
}

}  // namespace
}  // namespace rt
