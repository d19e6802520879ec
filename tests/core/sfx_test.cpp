/*
 * Checks how SFX decides whether a requested sound starts, which variant it plays, and what
 * happens to the sound already on its channel. Requests go through SFX into a fake sound that
 * lists its plays, while a hand-driven clock supplies the time for the start guard. SFX keeps its
 * state per channel in shared arrays: the newest playback, a volume factor and the name of the
 * running loop. To start the same name twice, a test has to move the clock by more than 30 ms in
 * between.
 */
#include "core/sfx.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/shell_state.h"
#include "core/sound_fakes.h"
#include "runtime/scene/trace.h"

namespace nf {
namespace {

class SfxTest : public ::testing::Test {
protected:
    SoundRig rig;
    // The two references point into rig, so rig must stay declared before them.
    FakeSound& sound = rig.sound;
    ManualClock& clock = rig.clock;
};

TEST_F(SfxTest, EndlessLoopAskedForEverySubStepStartsOnceAndKeepsItsFirstVolume) {
    for (int step = 0; step < 20; ++step) {
        SFX::playSound("snd_onfireloop", SChan::balleffect, step == 0 ? 1.0 : 0.3, -1);
        // Twenty steps of 7 ms run well past the 30 ms guard, so it is the running loop that stops
        // the later requests, not the guard.
        clock.ms += 7;
    }
    ASSERT_EQ(sound.plays.size(), 1u);
    EXPECT_EQ(sound.plays[0].loops, -1);
    EXPECT_DOUBLE_EQ(SFX::schanArray[SChan::balleffect]->volume(), 1.0);
    EXPECT_EQ(SFX::chanloopref[SChan::balleffect], "snd_onfireloop");
}

TEST_F(SfxTest, StartGuardHoldsAnyNameForThirtyMilliseconds) {
    struct Case {
        const char* second;
        int delayMs;
        std::size_t plays;
    };
    // The guard goes by name and includes its limit: at 30 ms the repeat is still held, at 31 ms
    // it starts, and another name starts at once.
    const Case cases[] = {
        {"biff1", 0, 1}, {"biff1", 30, 1}, {"biff1", 31, 2}, {"hover1", 0, 2},
    };
    for (const Case& c : cases) {
        // A new rig for each row keeps the previous row's start of biff1 from holding back this
        // one.
        SoundRig fresh;
        SFX::playSound("biff1", SChan::gen, 1);
        fresh.clock.ms += c.delayMs;
        SFX::playSound(c.second, SChan::gen, 1);
        EXPECT_EQ(fresh.sound.plays.size(), c.plays) << c.second << " after " << c.delayMs << " ms";
    }
}

TEST_F(SfxTest, VariantsGetASuffixAndTheGuardHoldsEachVariantApart) {
    std::set<std::string> seen;
    // The clock stands still, so each variant can start only once and the forty requests end as
    // four plays. With even draws, the chance that a variant never comes up is about 4 × 0.75^40,
    // or 0.00004.
    for (int i = 0; i < 40; ++i) SFX::playSound("snd_grasshit", SChan::gen, 1, 0, 0, 4);
    for (const std::string& name : sound.names()) {
        EXPECT_TRUE(seen.insert(name).second) << name << " started twice within the guard";
        EXPECT_TRUE(name == "snd_grasshit1" || name == "snd_grasshit2" || name == "snd_grasshit3" ||
                    name == "snd_grasshit4")
            << name;
    }
    EXPECT_EQ(seen.size(), 4u) << "different variants may start together";
}

TEST_F(SfxTest, TheShellsGeneratorPicksVariantsWithItsTopValueHeldAtTheLast) {
    // A draw picks variant floor(draw × 4) + 1: 0.26 gives 2 and 0.999 gives 4. A draw of 1.0
    // would give 5, which does not exist, so it is held at 4.
    const std::vector<double> draws = {0.0, 0.26, 0.5, 0.999, 1.0};
    std::size_t next = 0;
    // Each play must draw exactly once, since nothing stops next from running past the list. The
    // callback refers to local variables and is therefore removed before the test ends.
    ShellState::variantDraw = [&] { return draws[next++]; };
    for (std::size_t i = 0; i < draws.size(); ++i) {
        SFX::playSound("snd_grasshit", SChan::gen, 1, 0, 0, 4);
        // The last two draws both give variant 4, so without this pause the guard would swallow
        // the second.
        clock.ms += 100;
    }
    ShellState::variantDraw = {};
    EXPECT_EQ(sound.names(), (std::vector<std::string>{"snd_grasshit1", "snd_grasshit2", "snd_grasshit3",
                                                        "snd_grasshit4", "snd_grasshit4"}));
}

TEST_F(SfxTest, LongChannelsCutTheirPreviousSoundOthersNever) {
    struct Case {
        int channel;
        bool cut;
    };
    for (const Case c : {Case{SChan::long_, true}, Case{SChan::long2, true}, Case{SChan::gen, false},
                         Case{SChan::extloop, false}}) {
        SoundRig fresh;
        SFX::playSound("hover1", c.channel, 1);
        fresh.clock.ms += 500;
        SFX::playSound("biff1", c.channel, 1);
        ASSERT_EQ(fresh.sound.plays.size(), 2u);
        EXPECT_EQ(fresh.sound.plays[0].channel->stopped, c.cut) << "channel " << c.channel;
        EXPECT_EQ(SFX::schanArray[c.channel], fresh.sound.plays[1].channel) << "the newest playback is the channel's";
    }
}

// The guard has to be asked before the channel is cut. In the other order, the refused repeat
// would silence the cue and put nothing in its place.
TEST_F(SfxTest, RepeatOnALongChannelWithinTheGuardLeavesTheCuePlaying) {
    SFX::playSound("hover1", SChan::long_, 1);
    clock.ms += 10;
    SFX::playSound("hover1", SChan::long_, 1);
    ASSERT_EQ(sound.plays.size(), 1u);
    EXPECT_FALSE(sound.plays[0].channel->stopped);
    EXPECT_EQ(SFX::schanArray[SChan::long_], sound.plays[0].channel);
}

TEST_F(SfxTest, StoppingALoopForgetsItSoTheNextRequestStartsItAgain) {
    SFX::playSound("snd_onfireloop", SChan::balleffect, 1, -1);
    SFX::stopSound(SChan::balleffect);
    EXPECT_TRUE(sound.plays[0].channel->stopped);
    EXPECT_EQ(SFX::chanloopref[SChan::balleffect], "");
    // Moves past the guard, so that the second start depends only on the loop's name having been
    // forgotten.
    clock.ms += 100;
    SFX::playSound("snd_onfireloop", SChan::balleffect, 1, -1);
    EXPECT_EQ(sound.plays.size(), 2u);
}

TEST_F(SfxTest, AnotherLoopReplacesTheRunningOneAndAOneShotKeepsTheLoopName) {
    SFX::playSound("snd_menuatmos", SChan::extloop, 1, -1);
    SFX::playSound("snd_onfireloop", SChan::extloop, 1, -1);
    ASSERT_EQ(sound.plays.size(), 2u);
    EXPECT_TRUE(sound.plays[0].channel->stopped);
    EXPECT_EQ(SFX::chanloopref[SChan::extloop], "snd_onfireloop");

    SFX::playSound("biff1", SChan::extloop, 1);
    EXPECT_FALSE(sound.plays[1].channel->stopped) << "a one-shot stops nothing";
    // The stored name is that of the last loop, not of the newest sound, so a one-shot must not
    // overwrite it.
    EXPECT_EQ(SFX::chanloopref[SChan::extloop], "snd_onfireloop");
    SFX::playSound("snd_onfireloop", SChan::extloop, 1, -1);
    EXPECT_EQ(sound.plays.size(), 3u) << "the loop still counts as running";
}

TEST_F(SfxTest, ChannelFactorScalesPlayAndVolumeButNotPan) {
    // The channel's factor multiplies each requested volume: 0.8 × 0.5 = 0.4 at the start, then
    // 0.2 × 0.5 = 0.1. Pan is passed on unscaled.
    SFX::chanvol[SChan::music] = 0.5;
    SFX::playSound("snd_islandmusic1", SChan::music, 0.8, -1, -0.25);
    const auto& playback = SFX::schanArray[SChan::music];
    EXPECT_DOUBLE_EQ(playback->volume(), 0.4);
    EXPECT_DOUBLE_EQ(playback->pan(), -0.25);
    SFX::volumeSound(SChan::music, 0.2);
    EXPECT_DOUBLE_EQ(playback->volume(), 0.1);
    EXPECT_DOUBLE_EQ(playback->pan(), -0.25);
    SFX::panSound(SChan::music, 1);
    EXPECT_DOUBLE_EQ(playback->pan(), 1);
    EXPECT_DOUBLE_EQ(playback->volume(), 0.1);
}

TEST_F(SfxTest, AmbienceStartsHandTheirVolumeToTheMix) {
    // Starts at a value that neither request uses, so a write by either would show.
    ShellState::env_indivvol = 0.5;
    SFX::playSound("snd_menuatmos", SChan::envloop, 0.7, -1);
    EXPECT_DOUBLE_EQ(ShellState::env_indivvol, 0.7);
    SFX::playSound("snd_menuatmos", SChan::envloop, 0.2, -1);
    EXPECT_DOUBLE_EQ(ShellState::env_indivvol, 0.7) << "a running loop's request changes nothing";
    ShellState::env_indivvol = 0.5;
}

TEST_F(SfxTest, AStartPastTheSoundIsRetriedFromTheBeginning) {
    // The fake now refuses a play with a start offset but still lists the attempt, which is why
    // two plays are expected.
    sound.refuseOffsets = true;
    SFX::playSound("snd_islandmusic1", SChan::music, 1, -1, 0, 0, 1500);
    ASSERT_EQ(sound.plays.size(), 2u);
    EXPECT_DOUBLE_EQ(sound.plays[0].startMs, 1500);
    EXPECT_DOUBLE_EQ(sound.plays[1].startMs, 0);
    EXPECT_EQ(SFX::schanArray[SChan::music], sound.plays[1].channel);
}

TEST_F(SfxTest, AChannelWithoutPlaybackIgnoresVolumePanAndStop) {
    sound.refuseAll = true;
    SFX::playSound("biff1", SChan::gen, 1);
    EXPECT_EQ(SFX::schanArray[SChan::gen], nullptr);
    // Counted after the refused start, so that only plays caused by the three calls below would
    // change it.
    const std::size_t plays = sound.plays.size();
    const double channelVolume = SFX::chanvol[SChan::gen];
    SFX::volumeSound(SChan::gen, 0.5);
    SFX::panSound(SChan::gen, 1);
    SFX::stopSound(SChan::gen);
    EXPECT_EQ(SFX::schanArray[SChan::gen], nullptr);
    EXPECT_EQ(sound.plays.size(), plays) << "nothing was started to take the calls";
    EXPECT_DOUBLE_EQ(SFX::chanvol[SChan::gen], channelVolume);
    EXPECT_EQ(SFX::chanloopref[SChan::gen], "");

    // No such channel: traced, and nothing happens.
    std::vector<std::string> traces;
    // The sink refers to a local list, so the old one is put back before the list goes away.
    const rt::TraceSink old = rt::setTraceSink([&traces](std::string_view m) { traces.emplace_back(m); });
    SFX::volumeSound(SChan::total, 1);
    SFX::stopSound(-1);
    rt::setTraceSink(old);
    // SChan::total is 14, one past the last channel, so valid numbers run from 0 to 13.
    EXPECT_EQ(traces, (std::vector<std::string>{"SFX: no sound channel 14", "SFX: no sound channel -1"}));
}

}  // namespace
}  // namespace nf
