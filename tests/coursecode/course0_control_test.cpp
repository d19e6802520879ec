// The keep's machinery driving the built course animation on the pilot holes.
#include "coursecode/course0_control.h"

#include <gtest/gtest.h>

#include "core/loc.h"
#include "core/message.h"
#include "core/sfx.h"
#include "course/course.h"
#include "course/course_maker.h"
#include "coursecode/keep_machinery_fixture.h"
#include "enums/courses.h"
#include "enums/platform.h"
#include "runtime/art/symbol_builder.h"
#include "enums/play.h"
#include "shell/fake_screens.h"

namespace nf {
namespace {

class KeepMachinery : public KeepMachineryTest {};

TEST_F(KeepMachinery, EachPilotHoleShowsItsBuildAndReleasesTheBall) {
    for (int hole : {C0holes::rainforest1, C0holes::rainforest2, C0holes::rainforest3}) {
        Course& course = Open(hole);
        auto& control = dynamic_cast<Course0_Control&>(*course.animcontrol);
        EXPECT_EQ(control.currentanimhole, hole);
        EXPECT_EQ(control.a_state[0], 0) << "the build-in was started or shown";
        const int end = control.ReturnLabelFrame(C0holes::names[static_cast<std::size_t>(hole + 1)]) - 1;
        ASSERT_GT(end, 0);
        for (int i = 0; i < 900 && course.mode != Mode::inplay && course.mode != Mode::resting; ++i) course.Update();
        EXPECT_TRUE(course.mode == Mode::inplay || course.mode == Mode::resting) << hole;
        EXPECT_GE(course.animation->currentFrame(), control.ReturnLabelFrame(C0holes::names[static_cast<std::size_t>(hole)]));
        EXPECT_LE(course.animation->currentFrame(), end) << "the section stays inside its hole";
        EXPECT_TRUE(course.camy_lock);
        EXPECT_FALSE(course.camx_lock);
    }
}

// A course started over builds its first hole in silence; the artwork's cue starts the course
// music; the hole's tip shows once, when the ball first rests.
TEST_F(KeepMachinery, TheFirstHoleCuesTheMusicAndShowsItsTipOnce) {
    SFX::playSound("snd_islandmusic1", SChan::music, 1, -1);
    Course& course = Open(-1);
    EXPECT_EQ(SFX::chanloopref[SChan::music], "") << "the build stops the menu's music";
    for (int i = 0; i < 900 && course.mode != Mode::resting; ++i) Step();
    ASSERT_EQ(course.mode, Mode::resting);
    EXPECT_EQ(SFX::chanloopref[SChan::music], "snd_controlmusic");
    for (int i = 0; i < 30; ++i) Step();
    const Message& message = main.MessageOverlay();
    ASSERT_EQ(message.tipstack.size(), 1u) << "one tip per hole";
    EXPECT_EQ(message.tipstack.back().str1, Loc::str("l_hittheball"));
    EXPECT_EQ(message.tipstack.back().str2, Loc::str("l_dragfromanywhere"));
}

// Each hole shows its own tip once its ball rests: a new hole clears the last one's mark.
TEST_F(KeepMachinery, ALaterHoleShowsItsOwnTip) {
    Course& course = Open(C0holes::rainforest3);
    for (int i = 0; i < 900 && course.mode != Mode::resting; ++i) Step();
    Step();
    const Message& message = main.MessageOverlay();
    ASSERT_FALSE(message.tipstack.empty());
    EXPECT_EQ(message.tipstack.back().str1, Loc::str("l_water"));
    EXPECT_EQ(message.tipstack.back().str2, Loc::str("l_skimoverwater"));
}

// The course-end sequence's "complete" label hands the course to its scores once: the course
// is hidden under them.
TEST_F(KeepMachinery, TheCompleteCueShowsTheScoresOnce) {
    main.makers.scores = [](ScreenMakers::Context, int id, bool, int, int) { return std::make_shared<FakeScores>(id); };
    Course& course = Open(C0holes::rainforest1);
    Course0_Control& control = dynamic_cast<Course0_Control&>(*course.animcontrol);
    EXPECT_FALSE(control.CompleteCue(course)) << "not before the label";
    EXPECT_FALSE(main.scores);
    course.animation->gotoAndStop("complete");
    EXPECT_TRUE(control.CompleteCue(course));
    ASSERT_TRUE(main.scores);
    EXPECT_EQ(main.scores->CourseID(), CName::keep_par);
    EXPECT_FALSE(course.visible());
    EXPECT_FALSE(control.CompleteCue(course)) << "once";
}

// A held ball comes in at its artwork's "ball" label; artwork that has stopped short of one (a
// label the art lacks) lets it in by the launch time instead of holding it for ever.
TEST_F(KeepMachinery, AHeldBallComesInAtTheBallLabelOrByTheLaunchTime) {
    Course& course = Open(C0holes::rainforest1);
    Course0_Control& control = dynamic_cast<Course0_Control&>(*course.animcontrol);
    auto def = rt::symbols::clipDef("NoBallAnim", 20);
    def->labels = {{1, "rainforest1"}, {12, "ball_rainforest1"}};
    const struct {
        int frame;
        bool playing;
        int launchInMs;  // launch time from now
        bool comesIn;
    } cases[] = {
        {12, false, 1000, true},   // on its label
        {8, true, -1000, false},   // still playing toward the label
        {8, false, 1000, false},   // stopped short, launch time ahead
        {8, false, -1000, true},   // stopped short, launch time passed
    };
    for (const auto& c : cases) {
        control.animation = std::make_shared<rt::Clip>(def);
        if (c.playing)
            control.animation->gotoAndPlay(c.frame);
        else
            control.animation->gotoAndStop(c.frame);
        course.launchtime = static_cast<std::int32_t>(course.sessionTime()) + c.launchInMs;
        EXPECT_EQ(control.CheckFrameTriggers(course, 0), c.comesIn) << c.frame << " " << c.playing << " " << c.launchInMs;
    }
}

}  // namespace
}  // namespace nf
