/*
 * Runs the SDL_mixer backend in real time and checks that it keeps the same contract as the silent
 * one: completion through update(), a fixed number of channels, and no playback for sounds that
 * cannot be started. Because real time cannot be set, the tests poll or check lower bounds. The
 * last test forces the silent fallback and drives it with a hand-set clock.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "runtime/sound/sound.h"
#include "sound_fixture.h"

namespace rt {
namespace {

// The device backend on the dummy audio driver: sound goes nowhere, but the mixer runs in real
// time. Where even that cannot open, the silent fallback on a real-time clock must behave alike.
class MixerSoundTest : public test::SoundTest {
protected:
    void SetUp() override {
        // Must come before the service is made, since SDL reads the variable when it opens audio.
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SoundTest::SetUp();
        sound_ = makeMixerSound(library_, [] { return double(SDL_GetTicks64()); });
    }
    void TearDown() override {
        // Closes the service while the test's trace sink is still installed; the base TearDown
        // then puts the old sink back.
        sound_.reset();
        SoundTest::TearDown();
    }
    std::unique_ptr<SoundService> sound_;
};

TEST_F(MixerSoundTest, PlaysToItsEndAndReportsCompletion) {
    int calls = 0;
    const auto ch = sound_->play("snd_100", 50, 1, 1.2, 0.5);
    ASSERT_TRUE(ch);
    ch->onComplete([&calls] { ++calls; });
    EXPECT_TRUE(ch->isPlaying());
    EXPECT_GE(ch->positionMs(), 50);
    // Two passes from 50 to 100 last about 100 ms; the loop allows some 3 seconds so that a slow
    // machine does not fail the test.
    for (int i = 0; i < 300 && calls == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        sound_->update();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ch->completed());
    EXPECT_DOUBLE_EQ(ch->positionMs(), 100);
}

TEST_F(MixerSoundTest, StopFreesTheChannelWithoutCompletion) {
    std::vector<std::shared_ptr<SoundChannel>> held;
    for (int i = 0; i < SoundService::kChannels; ++i) held.push_back(sound_->play("snd_1000", 0, -1));
    for (const auto& ch : held) ASSERT_TRUE(ch);
    EXPECT_FALSE(sound_->play("snd_250"));

    bool completed = false;
    held[5]->onComplete([&completed] { completed = true; });
    held[5]->stop();
    sound_->update();
    EXPECT_FALSE(held[5]->isPlaying());
    EXPECT_FALSE(completed);
    // All the other channels are still busy, so this sound can only get the one that held[5] gave
    // up.
    const auto again = sound_->play("snd_250");
    ASSERT_TRUE(again);
    held[5]->stop();  // a stale playback must not stop the sound now on its channel
    EXPECT_TRUE(again->isPlaying());
    held[5]->setVolume(0);
    EXPECT_DOUBLE_EQ(again->volume(), 1);
    int frequency = 0;
    Uint16 format = 0;
    int outputs = 0;
    // Mix_QuerySpec returns 0 when no device is open, as with the silent fallback; the checks
    // above have already run by then.
    if (Mix_QuerySpec(&frequency, &format, &outputs) == 0)
        GTEST_SKIP() << "no audio device opened, so the channel volumes cannot be read back";
    for (int channel = 0; channel < SoundService::kChannels; ++channel) {
        // A volume of -1 asks without changing anything. The mixer is asked directly because the
        // volume a playback reports need not be the one set on the channel.
        EXPECT_GT(Mix_Volume(channel, -1), 0) << "channel " << channel << " was silenced by a stale playback";
    }
}

TEST_F(MixerSoundTest, UnknownSoundsGiveNone) {
    EXPECT_FALSE(sound_->play("snd_nosuchname"));
    EXPECT_FALSE(sound_->play("snd_missingfile"));
    EXPECT_FALSE(traces_.empty());
    EXPECT_DOUBLE_EQ(sound_->lengthMs("snd_1000"), 1000);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// Where the device cannot be had, sounds go silent but keep time on the game's clock.
TEST_F(MixerSoundTest, WithoutADeviceTheSilentBackendKeepsTimeOnTheGameClock) {
    double now = 0;
    const auto silentClock = [&now] { return now; };
    const char* const previous = std::getenv("SDL_AUDIODRIVER");
    // Copied before the setenv below, which may invalidate the text getenv pointed to; afterwards
    // previous serves only as a null check.
    const std::string restore = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    // Gives up the device first, so that the next service has to open one itself and meets the bad
    // driver name.
    sound_.reset();
    const std::unique_ptr<SoundService> noDriver = makeMixerSound(library_, silentClock);
    if (previous) setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    sound_ = makeMixerSound(library_, [] { return double(SDL_GetTicks64()); });
    // sound_ has taken the device again by now, so this second service must fall back to silence
    // although the driver is valid.
    const std::unique_ptr<SoundService> secondDevice = makeMixerSound(library_, silentClock);

    for (SoundService* silent : {noDriver.get(), secondDevice.get()}) {
        now = 0;
        const auto ch = silent->play("snd_1000", 100);
        ASSERT_TRUE(ch);
        now = 400;
        // Start 100 plus 400 on the hand-set clock; a service running on real time would still be
        // near 100.
        EXPECT_DOUBLE_EQ(ch->positionMs(), 500);
    }
    // At least two, one for each silent service, since sound_ may have fallen back and traced as
    // well.
    EXPECT_GE(std::count_if(traces_.begin(), traces_.end(),
                            [](const std::string& t) { return t.find("silent") != std::string::npos; }),
              2);
}

}  // namespace
}  // namespace rt
