/*
 * Checks which sound, volume and channel the presets choose for a wall material, a ball skin or a
 * collected species. SndPreset plays through SFX, so the tests read the result from the fake
 * sound's list of plays and from SFX's channel slots. Species sounds also depend on the saved
 * collection, and the record player on a shared stopwatch value, so save data and stopwatch are
 * set up before each test.
 */
#include "core/snd_preset.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/global_record.h"
#include "core/save_data.h"
#include "core/save_fixture.h"
#include "core/shell_state.h"
#include "core/sound_fakes.h"
#include "enums/collections.h"
#include "enums/play.h"

namespace nf {
namespace {

class SndPresetTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        SaveData::CreateSaveObjects();
        rig = std::make_unique<SoundRig>();
        // The stopwatch outlives a test. Without this reset, the first touch of the record player
        // could count as a touch on a running record.
        ShellState::stopwatch_recordplayer = SndPreset::recordPlayerNever;
    }
    void TearDown() override {
        ShellState::stopwatch_recordplayer = SndPreset::recordPlayerNever;
        SaveTest::TearDown();
    }
    FakeSound& sound() { return rig->sound; }
    // The default of 100 ms is well past the 30 ms in which SFX holds back a repeated name.
    void later(int ms = 100) { rig->clock.ms += ms; }

    std::unique_ptr<SoundRig> rig;
};

// The base name of a played variant: its trailing digits cut off.
std::string BaseName(const std::string& name) { return name.substr(0, name.find_last_not_of("0123456789") + 1); }

TEST_F(SndPresetTest, WallSoundsByMaterial) {
    struct Case {
        int material;
        const char* base;  // "" for silent materials
        double volume;     // for a request at 0.5
    };
    // The request is 0.5 throughout, so the volumes show a factor per material: 1.2 for concrete,
    // 0.8 for wood and 1 for the other sounding ones.
    const Case cases[] = {
        {MatID::grass, "snd_grasshit", 0.5},   {MatID::concrete, "snd_concretehit", 0.6},
        {MatID::wood, "snd_woodhit", 0.4},     {MatID::metal, "snd_metalhit", 0.5},
        {MatID::glass, "snd_glasshit", 0.5},   {MatID::inflatable, "snd_inflatehit", 0.5},
        {MatID::soft, "", 0},                  {MatID::hard, "", 0},
        {MatID::water, "", 0},
    };
    for (const Case& c : cases) {
        sound().plays.clear();
        SndPreset::PlayWallSound(c.material, 0.5, 0.3);
        later();
        // A silent material must start nothing at all, not a sound at volume 0.
        if (*c.base == '\0') {
            EXPECT_TRUE(sound().plays.empty()) << "material " << c.material;
            continue;
        }
        ASSERT_EQ(sound().plays.size(), 1u) << "material " << c.material;
        EXPECT_EQ(BaseName(sound().plays[0].name), c.base);
        EXPECT_DOUBLE_EQ(sound().plays[0].volume, c.volume);
        EXPECT_DOUBLE_EQ(sound().plays[0].pan, 0.3);
        EXPECT_EQ(SFX::schanArray[SChan::gen], sound().plays[0].channel);
    }
}

TEST_F(SndPresetTest, TripSkinSoundsBySkinWithTheirTakes) {
    struct Case {
        int skin;
        const char* base;
        double factor;
        int takes;
    };
    // The request is at volume 1, so the factor is the volume played. The takes are the numbered
    // variants that must all turn up.
    const Case cases[] = {
        {BType::orange, "snd_concretehit", 1.2, 4}, {BType::dung, "snd_balldung", 1.2, 7},
        {BType::happy, "snd_ballhappy", 1.6, 12},   {BType::grumpy, "snd_ballgrumpy", 1.6, 13},
        {BType::crystal, "snd_ballcrystal", 0.9, 5}, {BType::rainbow, "snd_ballrainbow", 0.3, 4},
        {BType::def, "", 0, 0},                     {BType::bomb, "", 0, 0},
    };
    for (const Case& c : cases) {
        sound().plays.clear();
        std::set<std::string> takes;
        // Takes are drawn at random, so the count needs many tries: with 300 even draws, missing
        // one of 13 is practically impossible.
        for (int i = 0; i < 300; ++i) {
            SndPreset::PlayTripSkinSound(c.skin, 1);
            later();
        }
        for (const PlayRecord& p : sound().plays) {
            EXPECT_EQ(BaseName(p.name), c.base);
            EXPECT_DOUBLE_EQ(p.volume, c.factor);
            takes.insert(p.name);
        }
        EXPECT_EQ(static_cast<int>(takes.size()), c.takes) << "skin " << c.skin;
    }
}

TEST_F(SndPresetTest, SpeciesNoiseOnlyOnceCollected) {
    SndPreset::SpeciesNoise(0);
    EXPECT_TRUE(sound().plays.empty());
    // The arguments are the species' index and its value. A stored 0 already counts as collected,
    // so an uncollected species cannot be recognised by a zero.
    GlobalRecord::setEntry("species", 0, 0);
    SndPreset::SpeciesNoise(0);
    ASSERT_EQ(sound().plays.size(), 1u);
    EXPECT_EQ(BaseName(sound().plays[0].name), "snd_relic_lion");
    EXPECT_DOUBLE_EQ(sound().plays[0].volume, 1.4);
    SndPreset::SpeciesNoise(18);  // past the collection: nothing
    SndPreset::SpeciesNoise(-1);
    EXPECT_EQ(sound().plays.size(), 1u);
}

TEST_F(SndPresetTest, SpeciesWithFixedSoundsAndTheBoxedCat) {
    GlobalRecord::setEntry("species", 1, 0);
    GlobalRecord::setEntry("species", 3, 0);
    // No pause is needed between these calls, because the guard goes by name and all three sounds
    // differ. Species 3 plays two at once, the box at 0.5 and the cat at 0.25.
    SndPreset::SpeciesNoise(1);
    SndPreset::SpeciesNoise(3);
    ASSERT_EQ(sound().plays.size(), 3u);
    EXPECT_EQ(sound().plays[0].name, "snd_yelp6");
    EXPECT_EQ(sound().plays[1].name, "snd_relic_openbox");
    EXPECT_DOUBLE_EQ(sound().plays[1].volume, 0.5);
    EXPECT_EQ(BaseName(sound().plays[2].name), "snd_relic_cat");
    EXPECT_DOUBLE_EQ(sound().plays[2].volume, 0.25);
}

TEST_F(SndPresetTest, RecordPlayerStartsStopsAndStartsAgain) {
    GlobalRecord::setEntry("species", 5, 0);
    struct Step {
        int afterMs;
        bool starts;
    };
    // Touches early in the run, then one beyond the 11 s of the record.
    const Step steps[] = {{0, true}, {3000, false}, {2000, true}, {11001, true}, {500, false}};
    for (const Step& s : steps) {
        later(s.afterMs);
        const std::size_t before = sound().plays.size();
        // A copy of the pointer, so that the old playback can still be asked whether it plays
        // after the touch has changed the slot.
        const auto previous = SFX::schanArray[SChan::long_];
        SndPreset::SpeciesNoise(5);
        const std::vector<PlayRecord> added(sound().plays.begin() + static_cast<long>(before), sound().plays.end());
        if (s.starts) {
            ASSERT_EQ(added.size(), 2u);
            EXPECT_EQ(added[0].name, "snd_relic_recordmusic");
            // The music must hold the long channel, since that is where the next touch stops it.
            // The scratch therefore belongs on another channel.
            EXPECT_EQ(SFX::schanArray[SChan::long_], added[0].channel);
            EXPECT_EQ(added[1].name, "snd_relic_recordscratch2");
        } else {
            ASSERT_EQ(added.size(), 1u);
            EXPECT_EQ(added[0].name, "snd_relic_recordscratch1");
            ASSERT_NE(previous, nullptr);
            EXPECT_FALSE(previous->isPlaying()) << "the record stops";
        }
    }
}

TEST_F(SndPresetTest, StopAllStopsEveryChannel) {
    for (int channel = 0; channel < SChan::total; ++channel) {
        SFX::playSound("snd_onfireloop", channel, 1, -1);
        // The same name is requested for each channel in turn, so the clock has to pass the guard
        // every time.
        later();
    }
    SndPreset::stopall();
    for (int channel = 0; channel < SChan::total; ++channel) {
        EXPECT_FALSE(SFX::schanArray[channel]->isPlaying()) << channel;
        // The loop names must be cleared along with the playbacks, or a later request for the same
        // loop would be taken as already running.
        EXPECT_EQ(SFX::chanloopref[channel], "") << channel;
    }
}

}  // namespace
}  // namespace nf
