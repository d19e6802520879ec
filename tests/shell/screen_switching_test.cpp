#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/course_record.h"
#include "core/data.h"
#include "core/get.h"
#include "core/global_record.h"
#include "enums/courses.h"
#include "enums/menus.h"
#include "runtime/scene/clip.h"
#include "fake_screens.h"
#include "shell_fixture.h"

namespace nf {
namespace {

// A shell past its start sequence, with fake screens; the menu maker notes how it was asked.
class Switching : public ::testing::Test {
protected:
    Switching() : run(rt::makeMemoryStores()) {
        RegisterFakes(run.main());
        main.makers.mainMenu = [this](ScreenMakers::Context, int fromcourse, int openmenu) {
            menuAsks.push_back({fromcourse, openmenu});
            return std::make_shared<FakeMenu>();
        };
        run.RunTo(279);
        menuAsks.clear();
    }
    struct MenuAsk {
        int fromcourse, openmenu;
        bool operator==(const MenuAsk&) const = default;
    };
    ShellRun run;
    Main& main = run.main();
    std::vector<MenuAsk> menuAsks;
};

TEST_F(Switching, ProgressUnlocksItsSuccessorsAtEveryStart) {
    struct Case {
        const char* name;
        int course;
        int completes;
        int current_hole;
        bool unlocks;
    };
    const Case cases[] = {
        {"a story course completed once", CName::keep_par, 1, -1, true},
        {"a story course never completed", CName::keep_par, 0, 17, false},
        {"a trip whose saved hole reached the threshold", CName::geometry, 0, Main::trip_unlock_thresh, true},
        {"a trip one hole short of it", CName::geometry, 0, Main::trip_unlock_thresh - 1, false},
    };
    for (const Case& c : cases) {
        const std::vector<int> successors = Data::CoursesUnlockedBy(c.course);
        ASSERT_FALSE(successors.empty()) << c.name;
        for (int id : successors) GlobalRecord::setEntry("course_unlock", id, -1);
        CourseRecord(c.course).set("completes", c.completes);
        CourseRecord(c.course).set("current_hole", c.current_hole);
        main.Restart(-1, true);
        for (int id : successors) EXPECT_EQ(Get::CourseUnlocked(id), c.unlocks) << c.name << ", course " << id;
        CourseRecord(c.course).set("completes", 0);
        CourseRecord(c.course).set("current_hole", -1);
    }
}

TEST_F(Switching, LeavingTheScoreScreen) {
    main.MenuRemove(CName::keep_par);
    main.CourseAdd(CName::keep_par, 3);
    main.ScoresAdd(CName::keep_par, false);
    const std::shared_ptr<CourseScreen> below = main.course;

    // Back to the course below: the same one shows again.
    main.ScoresRemove(false);
    EXPECT_FALSE(main.scores);
    EXPECT_EQ(main.course, below);
    EXPECT_TRUE(main.course->visible());
    EXPECT_FALSE(main.sky->visible());

    // With a hole: the course is replaced by a new one at that hole.
    main.ScoresAdd(CName::keep_par, false);
    main.ScoresRemove(false, CName::keep_par, 7);
    ASSERT_TRUE(main.course);
    EXPECT_NE(main.course, below);
    EXPECT_EQ(main.course->CurrentHole(), 7);
    EXPECT_EQ(dynamic_cast<FakeCourse*>(below.get())->removals, 1) << "the old course saved as it went";

    // To the menu: the course is closed and the menu opens on its location page.
    main.ScoresAdd(CName::keep_par, false);
    main.ScoresRemove(true, CName::keep_par);
    EXPECT_FALSE(main.course);
    EXPECT_FALSE(main.scores);
    EXPECT_TRUE(main.mainmenu);
    EXPECT_EQ(menuAsks.back(), (MenuAsk{CName::keep_par, -1}));
}

TEST_F(Switching, WithoutAScoreScreenTheCourseStaysShown) {
    main.CourseAdd(CName::keep_par, 3);
    main.makers.scores = nullptr;
    main.ScoresAdd(CName::keep_par, false);
    EXPECT_FALSE(main.scores);
    ASSERT_TRUE(main.course);
    EXPECT_TRUE(main.course->visible()) << "not hidden under nothing";
}

TEST_F(Switching, ALanguageChangeFromTheMenuOpensItsOwnSettings) {
    ASSERT_TRUE(main.mainmenu);
    main.Restart(MList::settings);
    EXPECT_FALSE(main.settings) << "the menu's own settings page, not the overlay";
    EXPECT_EQ(menuAsks, (std::vector<MenuAsk>{{-2, MList::settings}}));
}

TEST_F(Switching, ALanguageChangeOnAScoreScreenReopensIt) {
    main.MenuRemove(CName::keep_par);
    main.Restart(MList::settings);
    ASSERT_TRUE(main.scores);
    EXPECT_EQ(main.scores->CourseID(), CName::keep_par);
    EXPECT_TRUE(main.settings);
    EXPECT_FALSE(main.mainmenu);
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

TEST_F(Switching, TheEndOfACourse) {
    // A story course shows its score screen over itself.
    main.MenuRemove(CName::keep_par);
    main.CourseAdd(CName::keep_par, 17);
    main.ScoresRemove(false);
    main.CourseScores();
    ASSERT_TRUE(main.scores);
    EXPECT_EQ(main.scores->CourseID(), CName::keep_par);
    ASSERT_TRUE(main.course);
    EXPECT_FALSE(main.course->visible());
    main.ScoresRemove(true);

    // A trip is closed and the menu opens on the trips page.
    menuAsks.clear();
    main.MenuRemove(CName::geometry);
    const std::shared_ptr<CourseScreen> trip = main.course;
    ASSERT_TRUE(trip);
    main.CourseScores();
    EXPECT_FALSE(main.course);
    EXPECT_FALSE(main.scores);
    EXPECT_EQ(dynamic_cast<FakeCourse*>(trip.get())->removals, 1);
    EXPECT_EQ(menuAsks, (std::vector<MenuAsk>{{CName::geometry, -1}}));
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

template <class Fake, class Screen>
Fake& AsFake(const std::shared_ptr<Screen>& screen) {
    Fake* fake = dynamic_cast<Fake*>(screen.get());
    EXPECT_TRUE(fake);
    return *fake;
}

// Screens close themselves from their own update: the menu's course button, the score screen's
// buttons, the settings' close button, the course's end. The screen must outlive that update.
TEST_F(Switching, AScreenThatClosesItselfFromItsUpdate) {
    AsFake<FakeMenu>(main.mainmenu).onUpdate = [this] { main.MenuRemove(CName::geometry); };
    run.RunTo(run.frame() + 1);
    EXPECT_FALSE(main.mainmenu);
    ASSERT_TRUE(main.course);

    AsFake<FakeCourse>(main.course).onUpdate = [this] { main.CourseScores(); };
    run.RunTo(run.frame() + 1);
    EXPECT_FALSE(main.course);
    ASSERT_TRUE(main.mainmenu);

    main.MenuRemove(CName::keep_par);
    ASSERT_TRUE(main.scores);
    AsFake<FakeScores>(main.scores).onUpdate = [this] { main.ScoresRemove(true); };
    run.RunTo(run.frame() + 1);
    EXPECT_FALSE(main.scores);
    ASSERT_TRUE(main.mainmenu);

    main.SettingsToggle();
    ASSERT_TRUE(main.settings);
    AsFake<FakeSettings>(main.settings).onUpdate = [this] { main.SettingsToggle(); };
    run.RunTo(run.frame() + 1);
    EXPECT_FALSE(main.settings);
}

// A screen knows the shell only through what its maker is handed: it reads the pointer the shell
// counts, consumes the release it acts on and calls back through the context.
TEST_F(Switching, AScreenReachesTheShellThroughItsContext) {
    std::vector<int> seen;
    main.makers.course = [&seen](ScreenMakers::Context context, int id, int hole, bool, bool) {
        auto course = std::make_shared<FakeCourse>(id, hole);
        course->onUpdate = [&seen, context] {
            seen.push_back(context.pointer.mouseb);
            if (context.pointer.mouseb != -1) return;
            context.shell.ConsumeRelease();
            context.shell.CourseScores();
        };
        return course;
    };
    main.MenuRemove(CName::geometry);  // a trip opens straight into its course
    ASSERT_TRUE(main.course);
    run.RunTo(run.frame() + 1);
    run.Tap();
    run.RunTo(run.frame() + 2);

    // The tap reads as pressed and released within one frame, then as released.
    EXPECT_EQ(seen, (std::vector<int>{0, -2, -1}));
    EXPECT_EQ(main.mouseb, 0);
    EXPECT_FALSE(main.course);  // a finished trip closes and opens the trips page
    EXPECT_EQ(menuAsks, (std::vector<MenuAsk>{{CName::geometry, -1}}));
}

}  // namespace
}  // namespace nf
