// The course's buttons and overlays on a whole shell, driven by input events as a player drives
// them: each button by a held mouse press, by a touch tap and by a tap beside it within reach; the
// restart confirmation's paths; the trip panel and the profile page over a trip; the modifier
// icons, the lift guides and the trajectory markers on a real green.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data.h"
#include "core/message.h"
#include "course/course.h"
#include "course/course_maker.h"
#include "course/fake_trip_panel.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/menus.h"
#include "physics/height_field.h"
#include "physics/zones_lookup.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"
#include "runtime/store/local_store.h"
#include "shell/fake_screens.h"
#include "shell/shell_fixture.h"

namespace nf {
namespace {

// How the pointer reaches the button.
enum class Way {
    mouse,       // press on it, hold four frames, release
    touch,       // press and release within one frame
    beside,      // a touch 5 units short of the reach off its edge (25 units on a touch screen)
    outOfReach,  // a touch 5 units beyond it
};

const char* Name(Way way) {
    switch (way) {
        case Way::mouse: return "mouse";
        case Way::touch: return "touch";
        case Way::beside: return "beside";
        case Way::outOfReach: return "out of reach";
    }
    return "";
}

// A shell past its start gate whose courses are real, with a score screen and a menu that only
// count, and trip panels and profile pages the test can look at.
class CourseOverlays : public ::testing::Test {
protected:
    CourseOverlays() : run(rt::makeMemoryStores()) {
        auto makers = std::make_shared<CourseMakers>();
        makers->tripPanel = [this](Course&, int view) {
            panel = std::make_shared<FakeTripPanel>(view);
            return panel;
        };
        makers->profilePage = [this](const ScreenContext&) {
            page = std::make_shared<FakeProfile>();
            return page;
        };
        main.makers.course = CourseMaker(makers, nullptr);
        main.makers.scores = [](ScreenMakers::Context, int id, bool, int, int) {
            return std::make_shared<FakeScores>(id);
        };
        run.RunTo(279);
        // Only now: the start gate would have opened the menu over every course.
        main.makers.mainMenu = [](ScreenMakers::Context, int, int) { return std::make_shared<FakeMenu>(); };
    }
    ~CourseOverlays() override { ResetSharedState(); }

    Course& Open(int id, int hole) {
        main.CourseAdd(id, hole);
        run.RunTo(run.frame() + 2);
        return *Running();
    }
    Course* Running() const { return dynamic_cast<Course*>(main.course.get()); }

    // Frames go by with the pointer idle.
    void Idle(int frames) { run.RunTo(run.frame() + frames); }

    // Reaches `button` the given way and lets two more frames run.
    void Reach(const rt::DisplayObject& button, Way way) {
        const rt::Rect box = button.bounds(&button.root());
        const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        rt::Point at = centre;
        if (way == Way::beside) at = {box.x + box.width + main.touchexpand - 5, centre.y};
        if (way == Way::outOfReach) at = {box.x + box.width + main.touchexpand + 5, centre.y};
        if (way == Way::mouse) {
            run.Push(rt::InputKind::PointerDown, at);
            Idle(4);
            run.Push(rt::InputKind::PointerUp, at);
        } else {
            run.Tap(at);
        }
        Idle(3);
    }

    rt::Clip& Box() { return main.ConfirmRestart(); }
    // Opens the confirmation with the restart button and waits for it to settle.
    void OpenBox() {
        Reach(*Running()->restartbutton, Way::touch);
        ASSERT_TRUE(Box().visible());
        Idle(10);
    }

    ShellRun run;
    Main& main = run.main();
    std::shared_ptr<FakeTripPanel> panel;
    std::shared_ptr<FakeProfile> page;
};

TEST_F(CourseOverlays, EachButtonWorksByMouseTouchAndWithinReachButNotBeyond) {
    const struct {
        const char* button;
        Way way;
        bool acts;
    } cases[] = {
        {"pause", Way::mouse, true},    {"pause", Way::touch, true},    {"pause", Way::beside, true},
        {"pause", Way::outOfReach, false},
        {"tip", Way::mouse, true},      {"tip", Way::touch, true},      {"tip", Way::beside, true},
        {"tip", Way::outOfReach, false},
        {"restart", Way::mouse, true},  {"restart", Way::touch, true},  {"restart", Way::beside, true},
        {"restart", Way::outOfReach, false},
        {"tick", Way::mouse, true},     {"tick", Way::touch, true},     {"tick", Way::beside, true},
        {"tick", Way::outOfReach, false},
        {"cross", Way::mouse, true},    {"cross", Way::touch, true},    {"cross", Way::beside, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " by " + Name(c.way));
        if (main.scores) main.ScoresRemove(false);
        Course& course = Open(CName::keep_par, 1);
        main.MessageOverlay().setVisible(false);
        const std::string button = c.button;
        if (button == "pause") {
            Reach(*course.pausebutton, c.way);
            EXPECT_EQ(main.scores != nullptr, c.acts) << "the score screen opens over the course";
        } else if (button == "tip") {
            main.MessageOverlay().tipstack = {{"tip one", "the first tip"}};
            course.tipbutton->setVisible(true);
            Reach(*course.tipbutton, c.way);
            EXPECT_EQ(main.MessageOverlay().visible(), c.acts) << "the stacked tip shows again";
        } else if (button == "restart") {
            Reach(*course.restartbutton, c.way);
            EXPECT_EQ(Box().visible(), c.acts) << "the confirmation opens";
            EXPECT_FALSE(course.aiming) << "a press on a button never starts an aim";
        } else {
            OpenBox();
            const bool tick = button == "tick";
            Reach(*Box().childByName(tick ? "btn2" : "btn1"), c.way);
            EXPECT_FALSE(Box().visible()) << "every answer, and a touch elsewhere, closes it";
            EXPECT_EQ(Running() != &course, tick && c.acts) << "only the tick rebuilds the course";
            EXPECT_EQ(Running()->CurrentHole(), 1);
        }
        main.ConfirmRestart().setVisible(false);
    }
}

TEST_F(CourseOverlays, TheConfirmationOnlyAnswersOnceItHasGrownIn) {
    Course& course = Open(CName::keep_par, 1);
    Reach(*course.restartbutton, Way::touch);
    ASSERT_TRUE(Box().visible());
    EXPECT_LT(Box().scaleX(), 0.75) << "it opens small and grows";
    // Straight away the tick is not live yet; the release still closes the box.
    const auto tick = Box().childByName("btn2");
    run.Tap(tick->localToGlobal({0, 0}));
    Idle(3);
    EXPECT_EQ(Running(), &course);
    EXPECT_FALSE(Box().visible());
    // Opened again and settled (0.8, its target on this screen), the tick restarts the hole.
    OpenBox();
    EXPECT_NEAR(Box().scaleX(), 0.8, 0.05);
    Reach(*tick, Way::touch);
    EXPECT_NE(Running(), &course);
    EXPECT_EQ(Running()->CurrentHole(), 1);
}

TEST_F(CourseOverlays, APressOffItsAnswersClosesTheConfirmationAtOnceAPressOnOneWaitsForTheRelease) {
    Course& course = Open(CName::keep_par, 1);
    OpenBox();
    run.Push(rt::InputKind::PointerDown, {1218, 700});
    Idle(1);
    EXPECT_FALSE(Box().visible()) << "closed on the press, before any release";
    run.Push(rt::InputKind::PointerUp, {1218, 700});
    Idle(2);

    OpenBox();
    const auto tick = Box().childByName("btn2");
    run.Push(rt::InputKind::PointerDown, tick->localToGlobal({0, 0}));
    Idle(3);
    EXPECT_TRUE(Box().visible()) << "held on the tick";
    EXPECT_EQ(Running(), &course);
    run.Push(rt::InputKind::PointerUp, tick->localToGlobal({0, 0}));
    Idle(2);
    EXPECT_NE(Running(), &course);
}

TEST_F(CourseOverlays, AfterTheLastStoryHoleTheRestartButtonDoesNothing) {
    Course& course = Open(CName::keep_par, 1);
    course.current_hole = course.holeTot;
    Reach(*course.restartbutton, Way::touch);
    EXPECT_FALSE(Box().visible());
}

TEST_F(CourseOverlays, ASuddenDeathTripsRestartButtonIsInertWhileTheBallMoves) {
    Course& trip = Open(CName::geometry, 3);
    ASSERT_TRUE(trip.coursesave.setEntry("mod", ModType::suddendeath, true));
    trip.Ball_InPlay();
    Idle(1);
    EXPECT_FALSE(trip.restartbutton->visible());
    trip.restartbutton->setVisible(true);  // even shown, it answers nothing while the ball moves
    Reach(*trip.restartbutton, Way::touch);
    EXPECT_FALSE(Box().visible());
    trip.Ball_Rest();
    Idle(1);
    EXPECT_TRUE(trip.restartbutton->visible());
    Reach(*trip.restartbutton, Way::touch);
    EXPECT_TRUE(Box().visible());
}

TEST_F(CourseOverlays, ATripWithoutSuddenDeathKeepsItsRestartButtonWhileTheBallMoves) {
    Course& trip = Open(CName::geometry, 3);
    trip.Ball_InPlay();
    Idle(1);
    EXPECT_TRUE(trip.restartbutton->visible());
}

TEST_F(CourseOverlays, APanelPausesTheTripAndTheProfilePageOpensOverItAndCloses) {
    Course& trip = Open(CName::geometry, -1);  // a fresh run opens on its start panel
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->view, AbInfo::start);
    EXPECT_EQ(panel->parent(), trip.camera.get());
    EXPECT_FALSE(trip.uicont->visible());
    EXPECT_TRUE(trip.settingsbutton->visible());
    EXPECT_TRUE(trip.profilebutton->visible());
    EXPECT_TRUE(main.BackToMenuButton()->visible());

    const int clock = trip.sessionFrame;
    const int updates = panel->updates;
    Idle(30);
    EXPECT_EQ(trip.sessionFrame, clock) << "the clock stands behind the panel";
    EXPECT_EQ(panel->updates, updates + 30);
    const auto first = panel;
    trip.InfoOpen(AbInfo::progress);
    EXPECT_EQ(panel, first) << "one panel at a time";

    Reach(*trip.profilebutton, Way::touch);
    ASSERT_TRUE(page);
    EXPECT_EQ(trip.profile, page);
    EXPECT_EQ(page->parent(), &trip);
    EXPECT_FALSE(panel->cont().visible());
    EXPECT_FALSE(trip.profilebutton->visible());
    EXPECT_GT(page->updates, 0);

    const double zoom = trip.camzoom;
    Reach(*main.BackToMenuButton(), Way::touch);
    EXPECT_FALSE(trip.profile);
    EXPECT_EQ(page->parent(), nullptr);
    EXPECT_TRUE(panel->cont().visible());
    EXPECT_EQ(panel->setups, std::vector<bool>{true}) << "the panel rebuilds its navigation";
    EXPECT_GT(trip.camzoom, zoom);
    EXPECT_EQ(Running(), &trip) << "closing the page leaves the course";

    Reach(*main.BackToMenuButton(), Way::touch);
    EXPECT_EQ(main.course, nullptr) << "back over the panel leaves the trip";
    EXPECT_TRUE(main.mainmenu);
}

TEST_F(CourseOverlays, TheTripsPauseButtonOpensTheProgressPanel) {
    Course& trip = Open(CName::geometry, 3);
    EXPECT_FALSE(panel);
    Reach(*trip.pausebutton, Way::touch);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->view, AbInfo::progress);
    EXPECT_FALSE(main.scores);
    EXPECT_EQ(Running(), &trip);
}

TEST_F(CourseOverlays, ATripTakenUpAgainWaitsOnItsProgressPanelButARestartPlaysOn) {
    Course& trip = Open(CName::geometry, 3);
    trip.SaveGameStateBeforeClose();
    main.CourseAdd(CName::geometry, 3);  // the saved hole: a resume
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->view, AbInfo::progress);
    panel.reset();
    Running()->HoleJump(3, true, true);  // as the confirmed restart rebuilds it
    EXPECT_FALSE(panel) << "the rebuilt hole plays at once";
    EXPECT_FALSE(Running()->OverlayShown());
}

TEST_F(CourseOverlays, TheActiveModifiersStandInARowFromTheRight) {
    Course& trip = Open(CName::geometry, 3);
    using M = ModType;
    const struct {
        std::vector<int> on;
        // x of each shown icon, by type (0 = hidden); the anchor is 1147.5 on this screen.
        std::array<double, M::total> x;
    } cases[] = {
        {{}, {0, 0, 0, 0, 0}},
        {{M::shuffle}, {967.5, 0, 0, 0, 0}},
        {{M::crazyball, M::suddendeath}, {0, 887.5, 0, 0, 967.5}},
        {{M::shuffle, M::crazyball, M::bombball, M::restartoverpar, M::suddendeath},
         {647.5, 727.5, 807.5, 887.5, 967.5}},
        {{M::bombball}, {0, 0, 967.5, 0, 0}},  // the others made before are hidden again
    };
    for (const auto& c : cases) {
        for (int type = 0; type < M::total; ++type) trip.coursesave.setEntry("mod", type, false);
        for (int type : c.on) trip.coursesave.setEntry("mod", type, true);
        trip.ModUICheck(-1);
        for (int type = 0; type < M::total; ++type) {
            SCOPED_TRACE("type " + std::to_string(type) + " of " + std::to_string(c.on.size()) + " on");
            const auto& icon = trip.mod[static_cast<std::size_t>(type)];
            const bool shown = c.x[static_cast<std::size_t>(type)] != 0;
            EXPECT_EQ(icon && icon->visible(), shown);
            if (!shown) continue;
            EXPECT_DOUBLE_EQ(icon->x(), c.x[static_cast<std::size_t>(type)]);
            EXPECT_DOUBLE_EQ(icon->y(), -482.5);
            EXPECT_EQ(icon->currentFrame(), 23 + type);
            EXPECT_FALSE(icon->childByName("buttonBG")->visible());
        }
    }
}

TEST_F(CourseOverlays, TheModifierJustChosenPopsAndEasesBack) {
    Course& trip = Open(CName::geometry, 3);
    trip.coursesave.setEntry("mod", ModType::bombball, true);
    trip.ModUICheck(ModType::bombball);
    const auto& icon = trip.mod[ModType::bombball];
    ASSERT_TRUE(icon);
    EXPECT_NEAR(icon->scaleX(), 2.16, 1e-9);  // 1.8 × its 1.2
    Idle(1);
    EXPECT_NEAR(icon->scaleX(), 2.16 - 0.96 * 0.2, 1e-6);
    Idle(60);
    EXPECT_NEAR(icon->scaleX(), 1.2, 1e-3);
}

TEST_F(CourseOverlays, LiftGuidesAreReplacedNotStackedAndGoAtTheHoleStart) {
    Course& course = Open(CName::keep_par, 1);
    auto guides = [&] {
        int n = 0;
        for (const auto& child : course.visgreens->children()) n += child->name().rfind("liftguide", 0) == 0;
        return n;
    };
    course.AddLiftGuide(3);
    course.AddLiftGuide(3);
    EXPECT_EQ(guides(), 1);
    ASSERT_TRUE(course.liftguide[3]);
    EXPECT_EQ(course.liftguide[3]->parent(), course.visgreens.get());
    course.AddLiftGuide(0);
    course.AddLiftGuide(9);  // no such lift
    EXPECT_EQ(guides(), 1);
    course.ResetLifts();
    EXPECT_EQ(guides(), 0);
    EXPECT_FALSE(course.liftguide[3]);
}

TEST_F(CourseOverlays, TheMarkersRiseOnlyOverTheZonesShapeOnTheBallsFloorInTheFramesFirstPass) {
    Course& course = Open(CName::keep_par, 1);
    // A flat-topped platform 10 units square around model (30, 40) on floor 1, 50 high.
    auto* zones = Zones::GetZone(course.floors.get(), 1);
    ASSERT_NE(zones, nullptr);
    auto zone = std::make_shared<rt::Shape>();
    zone->graphics().beginFill(0xffffff);
    zone->graphics().drawRect(-5, -5, 10, 10);
    zone->graphics().endFill();
    zone->setPosition(30, 40);
    zones->addChild(zone);
    const HeightField field = HeightField::platform();

    std::array<double, 5> xs{};
    const auto arm = [&] {
        course.mode = Mode::resting;
        course.trajectory->setVisible(true);
        course.trajpass = true;
        course.ball.cfloor = 1;
        for (std::size_t i = 0; i < 5; ++i) {
            rt::Clip& m = *course.marker[i];
            m.setField("xp", xs[i]);
            m.setField("yp", 40.0);
            m.setField("zp", 100.0);
            m.setField("hit", false);
            m.setField("highest", -1000.0);
            m.setField("endelev", 100.0);
        }
    };
    const auto heights = [&] {
        std::vector<double> zp;
        for (const auto& m : course.marker) zp.push_back(m->number("zp"));
        return zp;
    };

    // The first marker on it, the next just off its edge: only the first rises.
    xs = {30, 36, 60, 80, 100};
    arm();
    course.TrajectoryHeights(field, *zone, 1, 50);
    EXPECT_EQ(heights(), (std::vector<double>{150, 100, 100, 100, 100}));

    // The first just short of its near edge, the second on it: those beyond stay on its top.
    xs = {24, 26, 60, 80, 100};
    arm();
    course.TrajectoryHeights(field, *zone, 1, 50);
    EXPECT_EQ(heights(), (std::vector<double>{100, 150, 150, 150, 150}));

    const struct {
        const char* what;
        std::function<void()> change;
    } gates[] = {
        {"not the frame's first pass", [&] { course.trajpass = false; }},
        {"the ball on another floor", [&] { course.ball.cfloor = 2; }},
        {"the ball moving", [&] { course.mode = Mode::inplay; }},
        {"no preview shown", [&] { course.trajectory->setVisible(false); }},
    };
    for (const auto& gate : gates) {
        arm();
        gate.change();
        course.TrajectoryHeights(field, *zone, 1, 50);
        EXPECT_EQ(heights(), (std::vector<double>{100, 100, 100, 100, 100})) << gate.what;
    }
}

}  // namespace
}  // namespace nf
