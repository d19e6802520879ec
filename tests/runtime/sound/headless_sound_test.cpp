/*
 * Tests the silent sound backend against a clock the test sets by hand, so positions and endings
 * can be checked to the millisecond without waiting. A playback's position and playing state
 * follow from the clock as soon as they are asked for, while completion listeners run only inside
 * update(). The tests therefore move now_ first, then query the channel directly or call update()
 * to have endings delivered. Sounds are named after their length in milliseconds.
 */
#include <gtest/gtest.h>

#include "runtime/sound/sound.h"
#include "sound_fixture.h"

namespace rt {
namespace {

class HeadlessSoundTest : public test::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The clock captures the fixture and reads now_ at the time of the call, so assigning now_
        // moves playbacks that have already started.
        sound_ = makeHeadlessSound(library_, [this] { return now_; });
    }
    double now_ = 100;
    std::unique_ptr<SoundService> sound_;
};

TEST_F(HeadlessSoundTest, PositionFollowsTheClockThroughOffsetAndLoops) {
    struct Case {
        double startMs;
        int loops;
        double elapsed;
        double position;
        bool playing;
    };
    // loops counts the repeats after the first pass, -1 meaning endless, and each pass begins
    // again at startMs. From 400 with one repeat a pass lasts 600 ms, so 700 ms is 100 into the
    // second pass, at 500, and the end comes at 1200. A negative start counts as 0, and a clock
    // that has gone back reads as the start.
    const Case cases[] = {
        {0, 0, 0, 0, true},          {0, 0, 250, 250, true},      {0, 0, 999, 999, true},
        {0, 0, 1000, 1000, false},   {400, 0, 0, 400, true},      {400, 0, 599, 999, true},
        {400, 0, 600, 1000, false},  {0, 2, 1500, 500, true},     {0, 2, 2999, 999, true},
        {0, 2, 3000, 1000, false},   {400, 1, 700, 500, true},    {400, 1, 1200, 1000, false},
        {0, -1, 1e7 + 250, 250, true}, {-50, 0, 10, 10, true},    {0, 0, -30, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.startMs) + " loops " + std::to_string(c.loops) + " at "
                     + std::to_string(c.elapsed));
        now_ = 100;
        const auto ch = sound_->play("snd_1000", c.startMs, c.loops);
        ASSERT_TRUE(ch);
        now_ = 100 + c.elapsed;
        EXPECT_DOUBLE_EQ(ch->positionMs(), c.position);
        EXPECT_EQ(ch->isPlaying(), c.playing);
        EXPECT_EQ(ch->completed(), !c.playing);
        // Ends the endless case as well, so no case leaves a sound playing when the clock is set
        // back for the next.
        ch->stop();
    }
}

TEST_F(HeadlessSoundTest, CompletionComesOnceAtTheEndOfTheLastPass) {
    struct Case {
        double startMs;
        int loops;
        double endsAfter;
    };
    // The total is (loops + 1) * (length - startMs): from 200 with two repeats, 3 * 50 = 150 ms.
    for (const Case& c : {Case{0, 0, 250}, Case{0, 3, 1000}, Case{200, 0, 50}, Case{200, 2, 150}}) {
        SCOPED_TRACE(std::to_string(c.startMs) + "/" + std::to_string(c.loops));
        now_ = 1000;
        int calls = 0;
        const auto ch = sound_->play("snd_250", c.startMs, c.loops);
        ASSERT_TRUE(ch);
        ch->onComplete([&calls] { ++calls; });
        // One millisecond short of the end, so an update that rounds up or fires early is caught.
        now_ = 1000 + c.endsAfter - 1;
        sound_->update();
        EXPECT_EQ(calls, 0);
        now_ = 1000 + c.endsAfter;
        sound_->update();
        EXPECT_EQ(calls, 1);
        now_ += 5000;
        sound_->update();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(HeadlessSoundTest, ACompletionListenerMayStartTheNextSound) {
    // Music resumes once from where it stood, then loops from its beginning.
    std::shared_ptr<SoundChannel> music = sound_->play("snd_1000", 700, 0);
    ASSERT_TRUE(music);
    // The listener overwrites the pointer to the very channel that is calling it, so the test
    // holds no reference to that playback while its listener is still running.
    music->onComplete([this, &music] { music = sound_->play("snd_1000", 0, -1); });
    now_ += 300;
    sound_->update();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->isPlaying());
    now_ += 2250;
    // The new sound started at the update, and 2250 ms into 1000 ms passes is 250 into the third.
    EXPECT_DOUBLE_EQ(music->positionMs(), 250);
}

TEST_F(HeadlessSoundTest, CompletionsOfOneUpdateComeInTheOrderTheSoundsEnded) {
    std::vector<std::string> order;
    for (const char* name : {"snd_1000", "snd_100", "snd_250"}) {
        // The returned handle is dropped at once, so completion has to arrive even when no caller
        // holds the playback. name is captured by value because the loop variable changes.
        sound_->play(name)->onComplete([&order, name] { order.push_back(name); });
    }
    now_ += 5000;
    sound_->update();
    EXPECT_EQ(order, (std::vector<std::string>{"snd_100", "snd_250", "snd_1000"}));
}

TEST_F(HeadlessSoundTest, StopEndsWithoutCompletionAndKeepsThePosition) {
    int calls = 0;
    const auto ch = sound_->play("snd_1000", 0, -1);
    ch->onComplete([&calls] { ++calls; });
    now_ += 1300;
    ch->stop();
    now_ += 5000;
    sound_->update();
    EXPECT_FALSE(ch->isPlaying());
    EXPECT_FALSE(ch->completed());
    // 1300 ms into an endless 1000 ms sound is 300, and the 5000 ms that pass after the stop must
    // not move it.
    EXPECT_DOUBLE_EQ(ch->positionMs(), 300);
    EXPECT_EQ(calls, 0);
    ch->stop();  // a second stop changes nothing
    EXPECT_DOUBLE_EQ(ch->positionMs(), 300);
}

TEST_F(HeadlessSoundTest, APlayBeyondTheChannelLimitGetsNone) {
    std::vector<std::shared_ptr<SoundChannel>> held;
    // Starts at 1 to leave one channel for the one-shot below, which can end by itself later.
    for (int i = 1; i < SoundService::kChannels; ++i) held.push_back(sound_->play("snd_1000", 0, -1));
    held.push_back(sound_->play("snd_250"));
    for (const auto& ch : held) EXPECT_TRUE(ch);
    held.push_back(sound_->play("snd_100"));  // all busy
    EXPECT_FALSE(held.back());
    EXPECT_FALSE(traces_.empty());

    held[0]->stop();
    EXPECT_TRUE(sound_->play("snd_100"));
    EXPECT_FALSE(sound_->play("snd_100"));
    // No update() is called here: play() must notice by the clock alone that the 250 ms and 100 ms
    // sounds are over.
    now_ += 300;  // the one-shots have ended on the clock, so their channels are free again
    EXPECT_TRUE(sound_->play("snd_100"));
}

TEST_F(HeadlessSoundTest, SoundsThatCannotPlayAreTracedAndGiveNone) {
    struct Case {
        const char* name;
        double startMs;
    };
    // Starting exactly at the length, 250 of 250, leaves nothing to play and is refused like a
    // start far beyond it.
    for (const Case& c : {Case{"snd_nosuchname", 0}, Case{"snd_missingfile", 0}, Case{"snd_250", 250},
                          Case{"snd_250", 1e9}}) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.startMs));
        traces_.clear();
        EXPECT_FALSE(sound_->play(c.name, c.startMs));
        ASSERT_FALSE(traces_.empty());
        EXPECT_NE(traces_[0].find(c.name), std::string::npos) << traces_[0];
    }
    // An unknown name gives a negative length, which cannot be mistaken for a real duration.
    EXPECT_LT(sound_->lengthMs("snd_nosuchname"), 0);
    EXPECT_DOUBLE_EQ(sound_->lengthMs("snd_250"), 250);
}

TEST_F(HeadlessSoundTest, VolumePanAndMasterAreKeptAsGiven) {
    const auto ch = sound_->play("snd_1000", 0, 0, 1.7, -0.5);
    EXPECT_DOUBLE_EQ(ch->volume(), 1.7);
    EXPECT_DOUBLE_EQ(ch->pan(), -0.5);
    ch->setVolume(0.25);
    ch->setPan(1);
    EXPECT_DOUBLE_EQ(ch->volume(), 0.25);
    EXPECT_DOUBLE_EQ(ch->pan(), 1);
    sound_->setMasterVolume(0.3);
    EXPECT_DOUBLE_EQ(sound_->masterVolume(), 0.3);
}

TEST_F(HeadlessSoundTest, APlaybackHeldAfterTheServiceIsGoneStillAnswers) {
    const auto ch = sound_->play("snd_1000");
    // From here the playback must work without its service; the clock it reads is still valid
    // because now_ belongs to the fixture.
    sound_.reset();
    now_ += 400;
    EXPECT_DOUBLE_EQ(ch->positionMs(), 400);
    ch->stop();
    EXPECT_FALSE(ch->isPlaying());
}

}  // namespace
}  // namespace rt
