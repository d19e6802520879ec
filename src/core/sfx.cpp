#include "core/sfx.h"

#include <algorithm>

#include "core/data.h"
#include "core/shell_state.h"
#include "runtime/app/clock.h"
#include "runtime/scene/trace.h"
#include "runtime/sound/sound.h"

namespace nf {
namespace {

// 1 to n: 1 + int(r × n), held at n for the r of exactly 1 that the shell's generator can give.
int Variant(int n) {
    if (ShellState::variantDraw) return std::min(n, 1 + static_cast<int>(ShellState::variantDraw() * n));
    return 1 + Data::rng().below(n);
}

}  // namespace

void SFX::Init(rt::SoundService& sound, const rt::Clock& clock) {
    gameState.sound.service = &sound;
    gameState.sound.clock = &clock;
    schanArray = {};
    chanvol.fill(1);
    chanloopref = {};
}

double SFX::now() {
    const rt::Clock* clock = gameState.sound.clock;
    return clock ? static_cast<double>(clock->milliseconds()) : 0;
}

bool SFX::validChannel(int channel) {
    if (channel >= 0 && channel < SChan::total) return true;
    rt::trace("SFX: no sound channel " + std::to_string(channel));
    return false;
}

bool SFX::recentlyStarted(const std::string& name, double now) {
    const auto last = Data::dict.find(name);
    return last != Data::dict.end() && last->second >= now - startGuardMs;
}

void SFX::playSound(std::string_view name, int channel, double volume, int loops, double pan, int variants,
                    double startMs) {
    if (!gameState.sound.service || !validChannel(channel)) return;
    const bool endless = loops == -1;
    // A running loop is left exactly as it is; callers change its volume through volumeSound.
    if (endless && chanloopref[channel] == name) return;
    if (channel == SChan::envloop) ShellState::env_indivvol = volume;

    std::string played(name);
    if (variants > 0) played += std::to_string(Variant(variants));
    // The guard comes before anything is stopped: a repeat within the guard must not cut the cue
    // that is playing on a long channel and then play nothing in its place.
    const double started = now();
    if (recentlyStarted(played, started)) return;

    if (channel == SChan::long_ || channel == SChan::long2) stopSound(channel);
    if (endless) {
        stopSound(channel);
        chanloopref[channel] = std::string(name);
    }
    const double shownVolume = volume * chanvol[channel];
    auto playback = gameState.sound.service->play(played, startMs, loops, shownVolume, pan);
    if (!playback && startMs != 0) playback = gameState.sound.service->play(played, 0, loops, shownVolume, pan);
    schanArray[channel] = std::move(playback);
    Data::dict[played] = started;
}

void SFX::volumeSound(int channel, double volume) {
    if (!validChannel(channel)) return;
    if (const auto& playback = schanArray[channel]) playback->setVolume(volume * chanvol[channel]);
}

void SFX::panSound(int channel, double pan) {
    if (!validChannel(channel)) return;
    if (const auto& playback = schanArray[channel]) playback->setPan(pan);
}

void SFX::stopSound(int channel) {
    if (!validChannel(channel)) return;
    if (const auto& playback = schanArray[channel]) playback->stop();
    chanloopref[channel].clear();
}

}  // namespace nf
