// The ball as a running course shows it: its skin and mode effects on its clips, and the markers
// of the screen layer that follow it at rest (the flag's number and par tab, the locator's number
// and energy blink, the drag notice's gauge).
#include <gtest/gtest.h>

#include "course/course.h"
#include "course/course_maker.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/play.h"
#include "runtime/scene/clip.h"
#include "runtime/text/text_field.h"
#include "shell/shell_fixture.h"

namespace nf {
namespace {

class BallOnScreen : public ::testing::Test {
protected:
    BallOnScreen() : run(rt::makeMemoryStores()) {
        main.makers.course = CourseMaker(nullptr, nullptr);
        run.RunTo(279);
    }
    Course& Open(int id, int hole) {
        main.CourseAdd(id, hole);
        auto* course = dynamic_cast<Course*>(main.course.get());
        EXPECT_NE(course, nullptr);
        course->mode = Mode::resting;
        course->holestartstate = HoleState::notready;
        course->aiming = false;
        return *course;
    }
    static std::string Text(const rt::Container& holder, const char* path) {
        auto* field = dynamic_cast<rt::TextField*>(holder.descendantNamed(path));
        return field ? field->text() : "<none>";
    }
    static int Frame(const rt::Container& holder, const char* path) {
        auto* clip = holder.descendantNamed<rt::Clip>(path);
        return clip ? clip->currentFrame() : -1;
    }

    ShellRun run;
    Main& main = run.main();
};

TEST_F(BallOnScreen, TheFlagShowsTheHoleNumberAndItsParOnceTheBallRests) {
    Course& course = Open(CName::keep_par, 0);
    course.FlagPole();
    const rt::Clip& flag = *course.holeflag;
    EXPECT_EQ(Text(flag, "flag.num"), "1");
    EXPECT_EQ(Frame(flag, "flag"), 1);
    EXPECT_TRUE(flag.descendantNamed("flag.flagpoletab")->visible());
    EXPECT_EQ(Frame(flag, "flag.flagpoletab.parnum"), 6);  // par 5

    // The next hole (par 7) rewrites both.
    course.current_hole = 3;
    course.FlagPole();
    EXPECT_EQ(Text(flag, "flag.num"), "4");
    EXPECT_EQ(Frame(flag, "flag.flagpoletab.parnum"), 8);

    // A ball in play leaves the tab as it was.
    course.mode = Mode::inplay;
    course.current_hole = 4;
    course.FlagPole();
    EXPECT_EQ(Text(flag, "flag.num"), "4");
}

TEST_F(BallOnScreen, ARelicFlagHasNoParTab) {
    Course& course = Open(CName::keep_relic, 1);
    course.FlagPole();
    EXPECT_EQ(Text(*course.holeflag, "flag.num"), "2");
    EXPECT_FALSE(course.holeflag->descendantNamed("flag.flagpoletab")->visible());
}

TEST_F(BallOnScreen, TheLocatorShowsTheNextStrokeOnlyWhileTheBallRestsUnaimed) {
    Course& course = Open(CName::keep_par, 0);
    course.ball.stroke = 2;
    course.Ball_Locator();
    EXPECT_TRUE(course.ballLocator->visible());
    EXPECT_EQ(Text(*course.ballLocator, "stroketab.num"), "3");

    course.aiming = true;
    course.Ball_Locator();
    EXPECT_FALSE(course.ballLocator->visible());
    course.aiming = false;
    course.mode = Mode::inplay;
    course.Ball_Locator();
    EXPECT_FALSE(course.ballLocator->visible());
}

TEST_F(BallOnScreen, TheEnergyChangeBlinksOnlyOnceTheLocatorHasStoodOver300Ms) {
    Course& course = Open(CName::keep_relic, 0);
    course.power = 0;
    course.power_prev = 0;
    course.sessionFrame = 30;
    course.Ball_Locator();
    EXPECT_EQ(Text(*course.ballLocator, "stroketab.num"), "0");

    course.power = 2;
    course.sessionFrame = 39;  // 300 ms after it appeared: not yet
    course.Ball_Locator();
    EXPECT_EQ(course.power_prev, 0);
    EXPECT_EQ(course.resultfade, 0);

    course.sessionFrame = 40;  // 333 ms
    course.Ball_Locator();
    EXPECT_EQ(course.power_prev, 2);
    EXPECT_EQ(Text(*course.ballLocator, "stroketab.num"), "2");
    EXPECT_EQ(course.resultcol, 0xAAFF00);
    EXPECT_NEAR(course.resultfade, 0.99, 1e-12);

    course.power = 1;
    course.Ball_Locator();
    EXPECT_EQ(course.resultcol, 0xFF0033);
    EXPECT_EQ(Text(*course.ballLocator, "stroketab.num"), "1");
}

TEST_F(BallOnScreen, TheDragNoticeGaugesATouchAimTooShortToPutt) {
    Course& course = Open(CName::keep_par, 0);
    main.onTouchscreen = true;
    course.aiming = true;
    ControlArrow& arrow = *course.controlarrow;
    arrow.arrowlen_targ = 3;
    arrow.dispull_squash = 6;
    arrow.finDistMin = 5;
    arrow.ratio = 1;
    course.xpball_screen = 500;
    course.ypball_screen = 300;
    course.FingerNotice();
    const rt::Clip& notice = *course.fingernotice;
    ASSERT_TRUE(notice.visible());
    EXPECT_EQ(notice.currentFrame(), 2);
    EXPECT_DOUBLE_EQ(notice.x(), 500);
    EXPECT_DOUBLE_EQ(notice.y(), 180);  // 120 above the ball
    EXPECT_DOUBLE_EQ(notice.childNamed("gauge1")->x(), 11);  // half way to the shortest putt
    EXPECT_DOUBLE_EQ(notice.childNamed("gauge2")->x(), -11);
    EXPECT_DOUBLE_EQ(notice.childNamed("gaugeline")->scaleX(), 0.22);
    EXPECT_GT(notice.scaleX(), 0);
    EXPECT_LT(notice.scaleX(), notice.number("sctarg"));

    arrow.arrowlen_targ = 7.5;  // long enough
    course.FingerNotice();
    EXPECT_FALSE(notice.visible());
    arrow.arrowlen_targ = 3;
    main.onTouchscreen = false;  // the mouse needs no notice
    course.FingerNotice();
    EXPECT_FALSE(notice.visible());
}

TEST_F(BallOnScreen, TheSkinShowsOnTheBallItsBlurCopyAndItsDropClipAndOnlyGoldGlows) {
    Course& course = Open(CName::keep_par, 0);
    const rt::Clip& layer = *course.ballobjects;
    course.BallType(BType::goldball);
    EXPECT_EQ(course.ball.balltype, BType::goldball);
    for (const char* part : {"masked.ball.ballcolour", "masked.ballmo1.ballcolour", "masked.balldrop.ball"})
        EXPECT_EQ(Frame(layer, part), 15) << part;
    EXPECT_EQ(Frame(layer, "masked.ball"), 30);  // the glow frame
    course.BallType(BType::cheese);
    EXPECT_EQ(Frame(layer, "masked.ballmo1.ballcolour"), 16);
    EXPECT_EQ(Frame(layer, "masked.ball"), 1);
}

TEST_F(BallOnScreen, APropellerBallShowsItsAltitudeLineOnlyWhileItFlies) {
    Course& course = Open(CName::keep_par, 0);
    course.mode = Mode::inplay;
    course.ball.ball_mode = BMode::propellor;
    // Flying 80 above its hover height: the line runs 80 · 0.3 down from the ball's centre, which
    // is drawn 3 above its ground point.
    course.ball.hover_altitude = static_cast<int>(course.ball.cfz);
    course.ball.zp = course.ball.hover_altitude + 80;
    course.Ball_Display();
    course.Ball_Effects();
    const rt::DisplayObject* point = course.ballobjects->descendantNamed("altitude_point");
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(point->visible());
    EXPECT_DOUBLE_EQ(point->x(), course.xpball_3D);
    EXPECT_NEAR(point->y() - course.ypball_3D, 27, 1e-9);
    course.ball.ball_mode = BMode::normal;
    course.Ball_Effects();
    EXPECT_FALSE(point->visible());
}


TEST_F(BallOnScreen, TheHiddenDropClipWaitsUnderTheBallSoTheBallsLayerMeasuresOnlyWhatItDraws) {
    Course& course = Open(CName::keep_par, 0);
    auto* drop = course.ballobjects->descendantNamed("masked.balldrop");
    ASSERT_NE(drop, nullptr);
    course.Ball_Visibility(true);  // the ball in play hides its drop clip
    ASSERT_FALSE(drop->visible());
    course.ball.xp = 40;
    course.ball.yp = -20;
    course.ball.zp = 500;
    course.Ball_Display();
    EXPECT_DOUBLE_EQ(drop->x(), course.xpball_3D);
    EXPECT_DOUBLE_EQ(drop->y(), course.ypball_3D);
    // Parked where it was made it stretched the layer 3000 units up, into whatever artwork layer
    // the machinery puts the ball in.
    const rt::Rect layer = course.ballobjects->bounds(course.ballobjects.get());
    EXPECT_LT(layer.height, 300);

    // Shown, it plays where the ball went down, and stays there while it plays.
    course.ShowBallDrop("inhole");
    const double shownAt = drop->y();
    course.ball.yp = 60;
    course.Ball_Display();
    EXPECT_TRUE(drop->visible());
    EXPECT_DOUBLE_EQ(drop->y(), shownAt);
}

}  // namespace
}  // namespace nf
