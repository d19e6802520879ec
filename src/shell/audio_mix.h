#pragma once
// The music and ambience levels, moved one step every unblocked frame. Music fades in by 0.1 a
// frame up to 1.3 while it is enabled and out to 0 while it is not; the ambience sinks to 0.4 under
// music and rises to 0.7 without it; a score screen damps both to half over ten frames.

namespace nf {

struct AudioMix {
    double musicvol = 0;
    double envvol = 1;
    double scoresvol_adjust = 1;

    struct Frame {
        bool musicEnabled = true;
        bool scoresShown = false;
        bool musicCut = false;  // the course's interior scene wants silence
    };
    void Step(const Frame& frame);

    // Channel volumes after the step; `env_indivvol` is the ambience loop's own volume.
    double EnvLevel(double env_indivvol) const { return envvol * scoresvol_adjust * env_indivvol; }
    double MusicLevel() const { return musicvol * scoresvol_adjust * 0.54; }
};

}  // namespace nf
