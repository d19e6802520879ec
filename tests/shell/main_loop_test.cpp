/*
 * Drives a complete shell, frame by frame, with fake screens in place of the real ones, and checks
 * which screen opens, updates, saves or closes. Most tests share a fixture that has already run
 * the start sequence. They push input or call the shell directly, run some frames and then read
 * the shell's fields, the fakes' counters and the update log. Input takes effect only when a frame
 * runs. Much of the state is static and shared by the whole process, so the last test checks that
 * a new run resets it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/course_record.h"
#include "core/fps_demo.h"
#include "core/global_record.h"
#include "core/message.h"
#include "core/save_stores.h"
#include "enums/menus.h"
#include "fake_screens.h"
#include "runtime/app/clock.h"
#include "runtime/scene/clip.h"
#include "runtime/text/text_field.h"
#include "shell_fixture.h"

namespace nf {
namespace {

// A shell past its start sequence, with fake screens.
class Started : public ::testing::Test {
protected:
    // The fakes must be registered before the frames run, because the main menu is made during
    // them. Clearing the log afterwards leaves each test with only its own updates.
    explicit Started(ShellOptions options = {}) : run(rt::makeMemoryStores(), options) {
        RegisterFakes(run.main());
        run.RunTo(279);
        UpdateLog().clear();
    }
    // Declared before main, which refers into it: members are initialised in the order of their
    // declaration.
    ShellRun run;
    Main& main = run.main();
};

TEST_F(Started, TheFirstScreenIsTheMainMenuWithItsIntro) {
    ASSERT_TRUE(main.mainmenu);
    EXPECT_FALSE(main.loadseq);
    run.RunTo(run.frame() + 1);
    EXPECT_EQ(UpdateLog(), std::vector<std::string>{"menu"});
}

TEST_F(Started, ExactlyOneScreenUpdatesInPriority) {
    main.MenuRemove(CName::keep_par);  // a story course opens through its score screen
    ASSERT_TRUE(main.scores);
    ASSERT_FALSE(main.mainmenu);
    main.CourseAdd(CName::keep_par, 3);
    main.ScoresAdd(CName::keep_par, false);
    EXPECT_FALSE(main.course->visible()) << "the course stays alive, hidden below";
    struct Step {
        const char* action;
        std::string updated;
    };
    // Runs one frame and names the screen that updated. The answer "several" also covers a frame
    // in which none did.
    auto frame = [&] {
        UpdateLog().clear();
        run.RunTo(run.frame() + 1);
        return UpdateLog().size() == 1 ? UpdateLog().front() : std::string("several");
    };
    EXPECT_EQ(frame(), "scores") << "a score screen over a course: only the score screen";
    main.SettingsToggle();
    EXPECT_EQ(frame(), "settings") << "the settings overlay outranks what lies below";
    main.SettingsToggle();
    EXPECT_FALSE(main.settings);
    main.ScoresRemove(false);
    EXPECT_TRUE(main.course->visible());
    EXPECT_EQ(frame(), "course");
}

TEST_F(Started, TheOverlayOfThePlatformStopsEverything) {
    run.Push(rt::InputKind::PointerDown);
    run.host().sdk().showOverlay();
    // The shell's own frame counter, unlike run.frame(), stands still while the shell is stopped,
    // so comparing it shows whether frames really ran.
    const int inc = ShellState::inc;
    run.RunTo(run.frame() + 10);
    EXPECT_EQ(ShellState::inc, inc);
    EXPECT_EQ(main.mouseb, 1) << "a press made just before stays in its state";
    EXPECT_TRUE(UpdateLog().empty());
    run.host().sdk().hideOverlay();
    run.RunTo(run.frame() + 1);
    EXPECT_EQ(ShellState::inc, inc + 1);
    EXPECT_EQ(main.mouseb, 2);
}

// The frame counter counts the frames the shell runs while it is on, the platform's overlay
// included, and shows their rate after each second.
TEST_F(Started, TheFrameCounterCountsEveryFrameWhileItIsOn) {
    // Time is worked out from the frame number at 30 frames a second, so the rate does not depend
    // on how fast the test runs. The division cuts to whole milliseconds: frame 284 is at 9466 and
    // frame 315 at 10500.
    struct RunClock final : rt::Clock {
        explicit RunClock(const ShellRun& r) : run(r) {}
        std::int64_t milliseconds() const override { return std::int64_t(run.frame()) * 1000 / 30; }
        const ShellRun& run;
    } clock(run);
    main.fpsDemo = std::make_shared<FPSDemo>(clock);
    run.RunTo(run.frame() + 5);  // off: nothing counted
    EXPECT_EQ(main.fpsDemo->framesNumber, 0);

    main.fpsDemo->AddFPScounter();
    run.RunTo(run.frame() + 10);
    EXPECT_EQ(main.fpsDemo->framesNumber, 10);
    run.host().sdk().showOverlay();
    // One frame less would span exactly 1000 ms, from 9466 to 10466, and that is not yet past the
    // second.
    run.RunTo(run.frame() + 21);  // 31 frames: the first span past one second
    // 31 frames in 1034 ms (frames 284 to 315 of the frame clock): 29.98, cut to one decimal.
    ASSERT_EQ(run.frame(), 315);
    EXPECT_EQ(main.fpsDemo->fps->text(), "FPS: 29.9");
    EXPECT_EQ(main.fpsDemo->framesNumber, 0);
    run.host().sdk().hideOverlay();
    // The shell lives on in the fixture after this body ends, but the clock is a local, so the
    // counter that was given it goes first.
    main.fpsDemo.reset();
}

TEST_F(Started, ATapThatClosesATipAlsoReachesTheScreen) {
    main.messageoverlay->Show(1, "title", "text");
    ASSERT_TRUE(main.messageoverlay->visible());
    run.Tap();
    run.RunTo(run.frame() + 1);
    EXPECT_FALSE(main.messageoverlay->visible());
    EXPECT_EQ(UpdateLog(), std::vector<std::string>{"menu"});
    // The press and release came within one frame, which leaves the counter at -1 for the frame
    // after.
    EXPECT_EQ(main.mouseb, -1) << "the screen still sees the tap on the next frame";
}

// The course is opened first so that Restart has something to close; otherwise the menu would
// already be there.
TEST_F(Started, RestartWithoutArgumentsEndsOnTheMainMenu) {
    main.MenuRemove(CName::geometry);  // a trip opens straight into its course
    ASSERT_TRUE(main.course);
    ASSERT_FALSE(main.scores);
    main.Restart();
    EXPECT_FALSE(main.course);
    EXPECT_TRUE(main.mainmenu);
}

TEST_F(Started, ALanguageChangeReopensTheCourseWithTheLanguagePage) {
    main.MenuRemove(CName::geometry);
    main.Restart(MList::settings);
    EXPECT_FALSE(main.mainmenu);
    EXPECT_TRUE(main.course);
    EXPECT_TRUE(main.settings);
}

TEST_F(Started, DeactivationSavesAndMutesActivationRestores) {
    // Noted before the shell is muted, so that the value after activation can be compared with it.
    const double full = run.sound().masterVolume();
    EXPECT_DOUBLE_EQ(full, kDesktopBuild ? 0.5 : 0.3);
    GlobalRecord::set("pointcount", 1234);
    main.deactivated();
    EXPECT_FALSE(run.loop().tickActive());
    EXPECT_DOUBLE_EQ(run.sound().masterVolume(), 0);
    EXPECT_FALSE(run.host().keepAwake());
    const int inc = ShellState::inc;
    run.RunTo(run.frame() + 5);
    EXPECT_EQ(ShellState::inc, inc) << "no frames run in the background";
    main.activated();
    EXPECT_TRUE(run.loop().tickActive());
    EXPECT_DOUBLE_EQ(run.sound().masterVolume(), full);
    run.RunTo(run.frame() + 1);
    EXPECT_EQ(ShellState::inc, inc + 1);
}

TEST_F(Started, ACourseThatRemovesItselfWhileClosingIsReplaced) {
    main.MenuRemove(CName::geometry);
    // The pointer does not own the fake, so it is used only to set the hook before the course is
    // replaced.
    auto* first = dynamic_cast<FakeCourse*>(main.course.get());
    ASSERT_TRUE(first);
    // CourseAdd closes the open course first, and this hook calls CourseRemove again in the middle
    // of that. The nested call must neither loop nor take away the new course, which has to end up
    // stored and on the stage.
    first->onRemoval = [this] { main.CourseRemove(); };
    main.CourseAdd(CName::geometry, 5);
    ASSERT_TRUE(main.course);
    EXPECT_EQ(main.course->CurrentHole(), 5);
    EXPECT_EQ(main.visualmaster->childIndex(*main.course) >= 0, true);
}

TEST_F(Started, DeactivationInACourseLetsTheCourseSave) {
    main.MenuRemove(CName::geometry);
    auto* course = dynamic_cast<FakeCourse*>(main.course.get());
    ASSERT_TRUE(course);
    main.deactivated();
    EXPECT_EQ(course->saves, 1);
    main.activated();
}

TEST_F(Started, SoundSwitchDrivesTheMixer) {
    main.AudioSwitch();
    EXPECT_DOUBLE_EQ(run.sound().masterVolume(), 0);
    main.AudioSwitch();
    EXPECT_DOUBLE_EQ(run.sound().masterVolume(), main.fullvol);
    // The setting is kept as a signed number and switching it flips the sign.
    const int invert = GlobalRecord::integer("stickinvert");
    main.StickInvertSwitch();
    EXPECT_EQ(GlobalRecord::integer("stickinvert"), -invert);
}

TEST_F(Started, VibrationFollowsItsSwitch) {
    rt::Vibration& v = run.host().vibration();
    GlobalRecord::set("vibration", false);
    // With true the call only prepares the device, and without an argument it gives the pulse; the
    // two are counted apart. While the switch is off, neither may get through.
    Ext::vib(true);
    Ext::vib();
    EXPECT_EQ(v.prepares() + v.pulses(), 0);
    main.VibrationSwitch();
    Ext::vib(true);
    Ext::vib();
    EXPECT_EQ(v.prepares(), 1);
    EXPECT_EQ(v.pulses(), 1);
}

TEST_F(Started, APlayerSwitchDuringACourseSavesIntoTheOldPlayersStore) {
    main.MenuRemove(CName::geometry);
    auto* course = dynamic_cast<FakeCourse*>(main.course.get());
    ASSERT_TRUE(course);
    // The hook writes to whichever player's store is open at that moment. The shell must therefore
    // close the course before it opens the store of p2, or the 42 would land in the wrong save.
    course->onRemoval = [] { CourseRecord(CName::geometry).set("current_hole", 42); };
    // Holds on to the first player's store, because Data::userSO points to another one after the
    // switch.
    const std::shared_ptr<rt::LocalStore> oldStore = Data::userSO;
    run.host().sdk().changePlayer("p2");
    run.RunTo(run.frame() + 1);
    EXPECT_EQ(Data::userID, "p2");
    EXPECT_FALSE(main.course);
    EXPECT_EQ(CourseRecord(CName::geometry).integer("current_hole"), -1)
        << "the new player's record is untouched";
    const rt::StoreValue* kept = oldStore->data().get("course" + std::to_string(CName::geometry));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->get("current_hole")->asNumber(), 42);
}

TEST_F(Started, TheResumePageOpensWhenThePlayerLeftInsideACourse) {
    // These two values are what a player leaves behind on quitting inside a course: not at the
    // menu, and which course it was.
    GlobalRecord::set("atmenu", false);
    GlobalRecord::set("currentcourse", CName::geometry);
    main.Restart(-1, true);
    ASSERT_TRUE(main.profile);
    EXPECT_FALSE(main.mainmenu);
    run.RunTo(run.frame() + 1);
    EXPECT_TRUE(main.profile) << "not left in its first frame";
    run.Tap();
    // Two frames, because a quick tap reads as a release only on the second one.
    run.RunTo(run.frame() + 2);
    EXPECT_FALSE(main.profile);
    EXPECT_TRUE(main.course) << "a trip resumes straight into its course";
}

TEST_F(Started, TheResumePageWithoutInputWaitsForTheRankCount) {
    GlobalRecord::set("atmenu", false);
    GlobalRecord::set("currentcourse", CName::keep_par);
    main.Restart(-1, true);
    // The fake's rank count takes 0 ms, so what is left is the page's own wait: still open after
    // 90 frames, gone by 92.
    run.RunTo(run.frame() + 90);
    EXPECT_TRUE(main.profile);
    run.RunTo(run.frame() + 2);
    EXPECT_FALSE(main.profile);
    EXPECT_TRUE(main.scores) << "a story course resumes through its score screen";
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

TEST_F(Started, TheSelectionRingsPlayOnceAtTheButtonAndStayOnTop) {
    const std::shared_ptr<rt::Container> button = std::make_shared<rt::Container>();
    // Added after the rings, so it covers them until the shell's next frame moves the rings back
    // to the top.
    main.toplayer->addChild(button);
    button->setPosition(300, -200);
    rt::Clip& rings = *main.selectionrings;
    EXPECT_EQ(rings.currentFrame(), rings.totalFrames()) << "idle on its last frame";
    main.SelectionRings_Anim(*button);
    EXPECT_DOUBLE_EQ(rings.x(), 300);
    EXPECT_DOUBLE_EQ(rings.y(), -200);
    // The clip has already moved on from its first frame, although the shell has not run one since
    // the call.
    EXPECT_EQ(rings.currentFrame(), 2);
    run.RunTo(run.frame() + 1);
    EXPECT_EQ(main.toplayer->childIndex(rings), main.toplayer->numChildren() - 1)
        << "kept above the button added after it";
    // More frames than the clip has left, so it would show if the rings started over instead of
    // stopping.
    run.RunTo(run.frame() + 40);
    EXPECT_EQ(rings.currentFrame(), 22);
    EXPECT_FALSE(rings.isPlaying());
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

TEST(DesktopWindow, AWindowedDesktopTakesHalfTheDisplaysWidthAtTheScreensShape) {
    if (!kDesktopBuild) GTEST_SKIP() << "phones have no window to size";
    ShellOptions options;
    options.width = 1280;
    options.height = 720;
    options.displayWidth = 2560;
    options.displayHeight = 1440;
    ShellRun run(rt::makeMemoryStores(), options);
    run.main().GoWindowed();
    // Half of 2560 is 1280, and the 16:9 shape makes that 720 high. Half of the window would have
    // been 640 by 360.
    run.RunTo(1);
    // Half the display's width, not half the window it already had.
    EXPECT_EQ(run.window().requestedSize(), (rt::Size{1280, 720}));
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

TEST_F(Started, PointerCountersFrameByFrame) {
    struct Step {
        std::vector<rt::InputKind> events;  // arriving before the frame
        // Positive values count the frames of a press. Negative ones climb back to 0 after a
        // release, with -1 as the frame in which a screen sees it.
        int seenInFrame;                    // mouseb_prev: the state the frame's screen reads
        int after;                          // mouseb once the counters moved on
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    using K = rt::InputKind;
    // The cases run one after another on the same shell, so each must end with the counter at 0
    // for the next to start clean.
    const Case cases[] = {
        {"a quick tap reads as a release on the next frame",
         {{{K::PointerDown, K::PointerUp}, -2, -1}, {{}, -1, 0}, {{}, 0, 0}}},
        {"a press held and released",
         {{{K::PointerDown}, 1, 2}, {{}, 2, 3}, {{K::PointerUp}, -1, 0}}},
        {"a release without a press is ignored", {{{K::PointerUp}, 0, 0}}},
    };
    for (const Case& c : cases) {
        for (const Step& s : c.steps) {
            for (K kind : s.events) run.Push(kind);
            run.RunTo(run.frame() + 1);
            EXPECT_EQ(main.mouseb_prev, s.seenInFrame) << c.name;
            EXPECT_EQ(main.mouseb, s.after) << c.name;
        }
    }
}

// Points arrive measured from the top left corner and are stored from the centre, 1218 across and
// 562.5 down. The last two cases lie one unit inside the margin, at the left and at the bottom
// edge.
TEST_F(Started, APressNotesWhereItBeganFromTheCentreAndNearAnEdge) {
    const struct {
        rt::Point at;
        rt::Point fromCentre;
        bool nearEdge;
    } cases[] = {
        {{1218, 562.5}, {0, 0}, false},
        {{main.margin - 1.0, 562.5}, {main.margin - 1.0 - 1218, 0}, true},
        {{1218, 1125 - main.margin + 1.0}, {0, 562.5 - main.margin + 1.0}, true},
    };
    for (const auto& c : cases) {
        run.Push(rt::InputKind::PointerDown, c.at);
        run.Push(rt::InputKind::PointerUp, c.at);
        // The second frame brings the counter back to 0 before the next case presses, while the
        // notes of the press remain readable.
        run.RunTo(run.frame() + 2);
        EXPECT_DOUBLE_EQ(main.firstcont_lmb.x, c.fromCentre.x);
        EXPECT_DOUBLE_EQ(main.firstcont_lmb.y, c.fromCentre.y);
        EXPECT_EQ(main.marginstart, c.nearEdge) << c.at.x << ", " << c.at.y;
    }
}

// Whatever an earlier run in the process left behind, a new one starts from the clean state:
// the frame counter, the navigation confirm, the key table and the sound start times.
TEST(NewRun, StartsFromACleanState) {
    // These are static and would carry over from one test to the next. Each is given a value that
    // a fresh run cannot have, so a reset that was left out shows up.
    ShellState::inc = 500;
    Data::mnav_a = 2;
    Keys::inst().key[Kcode::space] = 3;
    Data::dict["snd_logo"] = 999999;
    ShellRun run(rt::makeMemoryStores());
    EXPECT_EQ(ShellState::inc, 0);
    EXPECT_EQ(Data::mnav_a, 0);
    EXPECT_EQ(Keys::inst().key[Kcode::space], 0);
    EXPECT_FALSE(Data::dict.contains("snd_logo"));
    run.RunTo(3);
    EXPECT_EQ(ShellState::inc, 3);
}

}  // namespace
}  // namespace nf
