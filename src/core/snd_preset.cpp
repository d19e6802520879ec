/*
 * Turns a game event, such as a wall hit, a touched species or a button press, into SFX::playSound
 * calls with a fixed name, volume and take count. Hits are looked up by key in constant tables
 * through PlayHit, while species noises are picked by position. The record player's music goes to
 * SChan::long_ so that a later touch can stop it without touching SChan::gen, and its start time
 * is kept in ShellState between touches.
 */
#include "core/snd_preset.h"

#include <array>
#include <string_view>

#include "core/global_record.h"
#include "core/sfx.h"
#include "core/shell_state.h"
#include "enums/collections.h"
#include "enums/play.h"
#include "runtime/app/clock.h"

namespace nf {

namespace {

// A hit sound: its name, the factor on the caller's volume and how many numbered takes it has.
struct HitSound {
    int key;
    std::string_view name;
    double factor;
    // playSound appends a number from 1 to this count, so 4 can give snd_grasshit3. The start
    // guard compares the numbered name, so two different takes may start within its window.
    int variants;
};

constexpr std::array kWallSounds{
    HitSound{MatID::grass, "snd_grasshit", 1, 4},        HitSound{MatID::concrete, "snd_concretehit", 1.2, 4},
    HitSound{MatID::wood, "snd_woodhit", 0.8, 4},        HitSound{MatID::metal, "snd_metalhit", 1, 4},
    HitSound{MatID::glass, "snd_glasshit", 1, 4},        HitSound{MatID::inflatable, "snd_inflatehit", 1, 4},
};

constexpr std::array kSkinSounds{
    HitSound{BType::orange, "snd_concretehit", 1.2, 4},   HitSound{BType::chromenomirror, "snd_ballchrome", 1.2, 3},
    HitSound{BType::pink, "snd_ballgumball", 1.2, 4},     HitSound{BType::goldball, "snd_ballgold", 1.2, 3},
    HitSound{BType::cheese, "snd_ballcheese", 1.2, 3},    HitSound{BType::dung, "snd_balldung", 1.2, 7},
    HitSound{BType::pingpong, "snd_ballpingpong", 1.2, 4}, HitSound{BType::oceanglobe, "snd_ballocean", 1.2, 3},
    HitSound{BType::electro, "snd_ballelecorb", 1.2, 4},  HitSound{BType::happy, "snd_ballhappy", 1.6, 12},
    HitSound{BType::grumpy, "snd_ballgrumpy", 1.6, 13},   HitSound{BType::crystal, "snd_ballcrystal", 0.9, 5},
    HitSound{BType::rainbow, "snd_ballrainbow", 0.3, 4},
};

// A species noise: the sound, its volume and takes. Index 3 opens a box before its cat.
struct SpeciesSound {
    std::string_view name;
    double volume;
    int variants;
};

// The position is the species index, so the row order must stay. A count of 0 plays the name
// without a number. Row 5 is a placeholder: SpeciesNoise hands that index to RecordPlayer before
// it reads the table.
constexpr std::array<SpeciesSound, 18> kSpeciesSounds{{
    {"snd_relic_lion", 1.4, 2},     {"snd_yelp6", 0.6, 0},           {"snd_relic_elephant", 0.7, 2},
    {"snd_relic_cat", 0.25, 2},     {"snd_relic_bear", 0.7, 0},      {"", 0, 0},
    {"snd_relic_octopus", 0.4, 2},  {"snd_relic_flamingo", 1, 2},    {"snd_relic_cheetah", 0.7, 2},
    {"snd_relic_dog", 1, 2},        {"snd_relic_mushroom", 1, 2},    {"snd_relic_horse", 0.75, 2},
    {"snd_relic_hippo", 0.6, 2},    {"snd_relic_groomer", 0.4, 2},   {"snd_relic_polarbear", 0.6, 2},
    {"snd_relic_owl", 0.6, 2},      {"snd_relic_unicorn", 0.6, 2},   {"snd_relic_cleaner", 0.5, 2},
}};
constexpr int kBoxedSpecies = 3;
constexpr int kRecordPlayer = 5;

// N is a parameter because the two tables differ in length. A key without a row falls through
// silently. Concrete at volume 0.5 is passed on as 0.5 × 1.2 = 0.6.
template <std::size_t N>
void PlayHit(const std::array<HitSound, N>& table, int key, double volume, double pan) {
    for (const HitSound& hit : table) {
        if (hit.key == key) {
            SFX::playSound(hit.name, SChan::gen, volume * hit.factor, 0, pan, hit.variants);
            return;
        }
    }
}

}  // namespace

void SndPreset::stopall() {
    // stopSound also clears the channel's loop name; with the name left in place, playSound would
    // take the endless loop for still running and not start it again.
    for (int channel = 0; channel < SChan::total; ++channel) SFX::stopSound(channel);
}

void SndPreset::click() { SFX::playSound("biff1", SChan::gen, 1.7); }

void SndPreset::tab() { SFX::playSound("snd_adpaper", SChan::gen, 1); }

void SndPreset::SpeciesNoise(int index) {
    if (index < 0 || index >= static_cast<int>(kSpeciesSounds.size())) return;
    if (GlobalRecord::entry("species", index) == -1) return;
    if (index == kRecordPlayer) return RecordPlayer();
    if (index == kBoxedSpecies) SFX::playSound("snd_relic_openbox", SChan::gen, 0.5);
    const SpeciesSound& noise = kSpeciesSounds[static_cast<std::size_t>(index)];
    SFX::playSound(noise.name, SChan::gen, noise.volume, 0, 0, noise.variants);
}

void SndPreset::RecordPlayer() {
    const double now = SFX::now();
    // After a start at 20000, a touch at 25000 stops the music, while one at 31001 starts it over;
    // a gap of exactly 11000 still stops it.
    if (now - ShellState::stopwatch_recordplayer > recordPlayerMs) {
        ShellState::stopwatch_recordplayer = now;
        SFX::playSound("snd_relic_recordmusic", SChan::long_, 1.7);
        SFX::playSound("snd_relic_recordscratch2", SChan::gen, 1);
    } else {
        // Back to "never started", so the next touch starts the record again however early in
        // the run it comes.
        ShellState::stopwatch_recordplayer = recordPlayerNever;
        SFX::stopSound(SChan::long_);
        SFX::playSound("snd_relic_recordscratch1", SChan::gen, 1);
    }
}

void SndPreset::PlayWallSound(int material, double volume, double pan) { PlayHit(kWallSounds, material, volume, pan); }

void SndPreset::PlayTripSkinSound(int skin, double volume, double pan) { PlayHit(kSkinSounds, skin, volume, pan); }

}  // namespace nf
