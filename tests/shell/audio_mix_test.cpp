/*
 * Steps an audio mix frame by frame from a given start state and checks the three volumes it
 * keeps, then checks the output levels worked out from them. The first test is about change over
 * time, so each case steps its own copy of the start state. The second sets the volumes directly
 * and takes no step, which keeps a wrong level apart from a wrong fade.
 */
#include <gtest/gtest.h>

#include "shell/audio_mix.h"

namespace nf {
namespace {

// Volumes that move by amounts like 0.1 have no exact binary form, so the sums are compared within
// this tolerance.
constexpr double kNear = 1e-9;

struct MixCase {
    const char* name;
    AudioMix start;
    AudioMix::Frame frame;
    int frames;
    double musicvol, envvol, scoresvol_adjust;
};

TEST(AudioMix, LevelsAtTheFramesTheyTake) {
    const MixCase cases[] = {
        // The first frame clamps the ambience's start value to 0.7; music fades in from 0.
        {"first frame", {}, {true, false, false}, 1, 0.1, 0.7, 1},
        {"ambience sinks under music", {}, {true, false, false}, 4, 0.4, 0.4, 1},
        {"music reaches its top", {}, {true, false, false}, 13, 1.3, 0.4, 1},
        {"score screen halves in ten frames", {1.3, 0.4, 1}, {true, true, false}, 10, 1.3, 0.4, 0.5},
        {"and stays there", {1.3, 0.4, 1}, {true, true, false}, 30, 1.3, 0.4, 0.5},
        {"closing it restores in ten frames", {1.3, 0.4, 0.5}, {true, false, false}, 10, 1.3, 0.4, 1},
        {"music off fades out within 13 frames", {1.3, 0.4, 1}, {false, false, false}, 13, 0, 0.7, 1},
        {"music off after 12 frames still sounds", {1.3, 0.4, 1}, {false, false, false}, 12, 0.1, 0.7, 1},
        {"the interior cuts the music", {1.3, 0.4, 1}, {true, false, true}, 1, 0, 0.4, 1},
    };
    for (const MixCase& c : cases) {
        AudioMix mix = c.start;
        for (int i = 0; i < c.frames; ++i) mix.Step(c.frame);
        EXPECT_NEAR(mix.musicvol, c.musicvol, kNear) << c.name;
        EXPECT_NEAR(mix.envvol, c.envvol, kNear) << c.name;
        EXPECT_NEAR(mix.scoresvol_adjust, c.scoresvol_adjust, kNear) << c.name;
    }
}

// The expected music level is 1.3 * 0.54 = 0.702. The score factor scales both channels: 0.5 turns
// 0.702 into 0.351 and the ambience's 0.4 * 0.5 = 0.2 into 0.1.
TEST(AudioMix, ChannelLevels) {
    AudioMix full{1.3, 0.4, 1};
    EXPECT_NEAR(full.MusicLevel(), 0.702, kNear);
    EXPECT_NEAR(full.EnvLevel(0.5), 0.2, kNear);
    AudioMix onScores{1.3, 0.4, 0.5};
    EXPECT_NEAR(onScores.MusicLevel(), 0.351, kNear);
    EXPECT_NEAR(onScores.EnvLevel(0.5), 0.1, kNear);
}

}  // namespace
}  // namespace nf
