/*
 * Holds the parts of the course state that need more than plain members: guarded access to lifts
 * and hole rows, the reset between holes, fault messages traced once, and sound hooks that pass
 * straight on to SFX and SndPreset.
 */
#include "physics/play_field.h"

#include <algorithm>

#include "core/sfx.h"
#include "core/snd_preset.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/trace.h"

namespace nf {

LiftRecord* PlayField::lift(int id) {
    // Entry 0 exists in the array but is refused here; the pointer returned refers into zlift, so
    // ResetLifts changes what it shows.
    if (id < 1 || id > lifttot) return nullptr;
    return &zlift[static_cast<std::size_t>(id)];
}

void PlayField::ResetLifts() {
    zlift.fill(LiftRecord{});
    // The guides of the hole before leave the visible greens with their lifts.
    for (auto& guide : liftguide) {
        if (!guide) continue;
        // Detaching comes before the reset, since the guide is reached through this pointer.
        if (rt::Container* parent = guide->parent()) parent->removeChild(*guide);
        guide.reset();
    }
}

void PlayField::TraceGreensFault(const std::string& message) {
    // insert reports true only for a message not yet in the set, so repeats stay silent, across
    // holes too.
    if (tracedGreensFaults_.insert(message).second) rt::trace(message);
}

const HoleRecord& PlayField::holeRecord(int hole) const {
    return holes[static_cast<std::size_t>(std::clamp(hole, 0, kStoryHoles - 1))];
}

void PlayField::playSound(std::string_view name, int channel, double volume, int loops, double pan, int variants) {
    SFX::playSound(name, channel, volume, loops, pan, variants);
}

void PlayField::stopSound(int channel) { SFX::stopSound(channel); }

void PlayField::volumeSound(int channel, double volume) { SFX::volumeSound(channel, volume); }

void PlayField::panSound(int channel, double pan) { SFX::panSound(channel, pan); }

std::string PlayField::loopOn(int channel) const {
    // A channel out of range reads as one with no loop, instead of indexing past the array.
    if (channel < 0 || channel >= SChan::total) return {};
    return SFX::chanloopref[static_cast<std::size_t>(channel)];
}

void PlayField::PlayWallSound(int material, double volume, double pan) {
    SndPreset::PlayWallSound(material, volume, pan);
}

void PlayField::PlayTripSkinSound(int skin, double volume, double pan) {
    SndPreset::PlayTripSkinSound(skin, volume, pan);
}

}  // namespace nf
