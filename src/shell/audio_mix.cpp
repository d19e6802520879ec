/*
 * Steps each level towards its limit and clamps it there; envvol starts at 1, so the first step
 * already brings it to 0.7.
 */
#include "shell/audio_mix.h"

#include <algorithm>

namespace nf {

void AudioMix::Step(const Frame& frame) {
    const double step = frame.musicEnabled ? 0.1 : -0.1;
    const double target = frame.scoresShown ? 0.5 : 1;
    if (scoresvol_adjust < target) {
        scoresvol_adjust = std::min(target, scoresvol_adjust + 0.05);
    } else if (scoresvol_adjust > target) {
        scoresvol_adjust = std::max(target, scoresvol_adjust - 0.05);
    }
    envvol = std::min(0.7, std::max(0.4, envvol - step));
    musicvol = std::min(1.3, std::max(0.0, musicvol + step));
    // Applied after the fade, so the cut wins; later music climbs again from 0.
    if (frame.musicCut) musicvol = 0;
}

}  // namespace nf
