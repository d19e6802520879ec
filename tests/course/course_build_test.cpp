/*
 * Builds whole courses through the shell's Main and checks the scene they make, what closing or
 * replacing one releases, where they place model points and how they run under Update. A fixture
 * starts the shell, then redirects the trace sink, so each test can read what a build complained
 * about. Opening a course hands ownership to Main, and the tests work on a plain reference to it.
 * Some tests swap the course maker or the art library before opening, because both are consulted
 * while the course is being built.
 */
#include "course/course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/sfx.h"
#include "course/course_kind.h"
#include "course/course_maker.h"
#include "enums/courses.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/trace.h"
#include "runtime/sound/sound.h"
#include "shell/shell_fixture.h"

namespace nf {
namespace {

// Child order is stacking order, back to front, so comparing these lists checks what covers what
// as well as which children exist.
std::vector<std::string> Names(const rt::Container& holder) {
    std::vector<std::string> names;
    for (const auto& child : holder.children()) names.push_back(child->name());
    return names;
}

using Names_ = std::vector<std::string>;

// A shell past its start gate that builds real courses from the game's own art.
class CourseBuild : public ::testing::Test {
protected:
    // The shell has to exist before main can refer into it, which the member order below
    // guarantees. The sink is replaced last, after the shell has run its 279 frames, so start-up
    // messages never reach traced.
    CourseBuild() : run(rt::makeMemoryStores()) {
        main.makers.course = CourseMaker(nullptr, nullptr);
        run.RunTo(279);
        previous = rt::setTraceSink([this](std::string_view m) { traced.emplace_back(m); });
    }
    // The sink captures this and writes to traced, which is destroyed before run. Restoring the
    // old sink here keeps messages from the shell's own teardown from landing in a dead vector.
    ~CourseBuild() override { rt::setTraceSink(previous); }

    // The returned reference lives only as long as Main keeps this course: the next Open or
    // CloseCourse ends it. Clearing traced first limits ArtFaults to the latest build.
    Course& Open(int id, int hole) {
        traced.clear();
        main.CourseAdd(id, hole);
        auto* course = dynamic_cast<Course*>(main.course.get());
        EXPECT_NE(course, nullptr) << "course " << id;
        return *course;
    }
    // What the build traced beyond the controllers and zone scripts this build does not have yet.
    std::vector<std::string> ArtFaults() const {
        // Filtering by phrase lets a missing controller or zone script pass, while a missing
        // symbol or child still counts as a fault.
        std::vector<std::string> faults;
        for (const std::string& m : traced)
            if (m.find(" in this build yet") == std::string::npos) faults.push_back(m);
        return faults;
    }

    ShellRun run;
    Main& main = run.main();
    rt::TraceSink previous;
    std::vector<std::string> traced;
};

TEST_F(CourseBuild, EveryCourseBuildsItsSceneInOrderFromItsOwnArt) {
    // The par and relic forms of a location share all their art. The trips each have their own
    // greens but share one artwork and one mask.
    const struct {
        int id;
        const char* greens;
        const char* artwork;
        const char* mask;
    } cases[] = {
        {CName::keep_par, "Course0Greens", "Course0Anim", "Mask0"},
        {CName::keep_relic, "Course0Greens", "Course0Anim", "Mask0"},
        {CName::stairway_par, "Course1Greens", "Course1Anim", "Mask1"},
        {CName::stairway_relic, "Course1Greens", "Course1Anim", "Mask1"},
        {CName::cage_par, "Course2Greens", "Course2Anim", "Mask2"},
        {CName::cage_relic, "Course2Greens", "Course2Anim", "Mask2"},
        {CName::geometry, "Abstract0Greens", "Abstract0Anim", "MaskAbstract"},
        {CName::colour, "Abstract1Greens", "Abstract0Anim", "MaskAbstract"},
        {CName::mantle, "Abstract2Greens", "Abstract0Anim", "MaskAbstract"},
        {CName::tropical, "Abstract3Greens", "Abstract0Anim", "MaskAbstract"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("course " + std::to_string(c.id));
        Course& course = Open(c.id, 2);
        // This relies on the trips being numbered after every story course in CName.
        const bool trip = c.id >= CName::geometry;
        const bool relic = c.id == CName::keep_relic || c.id == CName::stairway_relic || c.id == CName::cage_relic;
        // Checked straight after the build, since anything traced later would be added to the same
        // list.
        EXPECT_EQ(ArtFaults(), std::vector<std::string>{});

        const Names_ top = trip ? Names_{"abstractBG", "camera", "floors", "UIcont", "settingsbutton",
                                         "profilebutton", "Modcont", "readout"}
                                : Names_{"camera", "floors", "UIcont", "readout"};
        EXPECT_EQ(Names(course), top);
        // The ball's layer went into the artwork's front layer; locations whose artwork is still a
        // stand-in play on the plain green, with the ball's layer on top of the camera.
        const bool plainGreen = !trip && KindOf(c.id)->location > 0;
        Names_ cameraLayers{"visgreens", "rampguides", "animation", "colcont", "controlarrow", "ballobscure"};
        if (plainGreen) cameraLayers.push_back("ballobjects");
        EXPECT_EQ(Names(*course.camera), cameraLayers);
        // The ball's layer has exactly one parent, so when it sits in the artwork's front layer it
        // must be absent from the camera's own list above.
        EXPECT_EQ(course.ballobjects->parent(),
                  plainGreen ? course.camera.get() : course.animation->find("ballfront").get());
        EXPECT_EQ(course.visgreens->visible(), plainGreen);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(Names(*course.ballobjects),
                  (Names_{"trajectory", "ball_line", "masked", "ballmask", "ballripple1", "ballripple2", "holeray",
                          "flare", "wring", "ballobscure", "altitude_point"}));
        Names_ ui{"fingernotice", "holeflag", "ballLocator", "results3D", "dragpoint", "dragnotice",
                  "pausebutton", "tipfill", "tipbutton", "restartbutton"};
        if (relic) ui.push_back("core");
        EXPECT_EQ(Names(*course.uicont), ui);

        // Two instances of the location's greens: the hidden one eight times larger.
        EXPECT_EQ(course.floors->className(), c.greens);
        EXPECT_EQ(course.visgreens->className(), c.greens);
        // Physics and display need separate instances, because one is hidden at a fixed scale
        // while the other follows green_zoom.
        EXPECT_NE(course.floors, course.visgreens);
        EXPECT_FALSE(course.floors->visible());
        EXPECT_DOUBLE_EQ(course.floors->scaleX(), 8);
        // Model (0, 0) is the screen centre in the stage units the physics tests in.
        EXPECT_DOUBLE_EQ(course.floors->x(), 1218);
        EXPECT_DOUBLE_EQ(course.floors->y(), 562.5);
        EXPECT_DOUBLE_EQ(course.visgreens->scaleX(), course.green_zoom);
        EXPECT_EQ(course.ballmodel->parent(), course.floors.get());
        EXPECT_EQ(course.animation->className(), c.artwork);
        EXPECT_EQ(course.amask->className(), c.mask);
        EXPECT_EQ(course.amask->parent(), course.ballobjects->find("ballmask").get());
        EXPECT_EQ(course.ballobjects->find("masked")->mask(), course.ballobjects->find("ballmask"));

        // Both greens show the hole's frame on every floor.
        for (const auto& greens : {course.floors, course.visgreens}) {
            // Frames count from 1 and holes from 0, so hole 2 shows frame 3.
            for (const char* layer : {"l1.mov", "l4b.mov", "l9.mov"})
                EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(greens->find(layer))->currentFrame(), 3) << layer;
        }
        // The trips lose their key gates from both instances.
        if (trip) {
            // A fresh clip from the library proves that the art does contain the gates, so their
            // absence from the course means they were removed and not that the names are wrong.
            const auto art = rt::ArtLibrary::shared().createClip(c.greens);
            for (const char* gate : {"l4b.mov.borders.fkey", "l4b.mov.temps.fkey", "l5b.mov.temps.fkey"}) {
                EXPECT_TRUE(art->find(gate)) << gate;
                EXPECT_FALSE(course.floors->find(gate)) << gate;
                EXPECT_FALSE(course.visgreens->find(gate)) << gate;
            }
        }
        // Story courses fill the location's hole table; the trips leave it empty.
        EXPECT_EQ(course.holes[2].asInt(HParam::artworked), trip ? 0 : 1);
        EXPECT_EQ(course.holes[2].asInt(HParam::holefloor) > 0, !trip);

        EXPECT_EQ(course.pausebutton->currentFrame(), 3);
        EXPECT_EQ(course.tipbutton->currentFrame(), 5);
        EXPECT_EQ(course.restartbutton->currentFrame(), 4);
        EXPECT_LT(course.pausebutton->x(), 0);
        EXPECT_GT(course.restartbutton->x(), 0);
        EXPECT_TRUE(course.pausebutton->visible());
        EXPECT_FALSE(course.tipbutton->visible());  // no tips stacked yet
        if (relic) {
            EXPECT_LT(course.core->x(), course.restartbutton->x());
        }
        EXPECT_FALSE(course.holeflag->visible());
        EXPECT_FALSE(course.readout->visible());
        EXPECT_EQ(course.current_hole, 2);
        // The clock runs at 30 frames a second and stops one short: 2 holes × 30 s × 30 = 1800,
        // less 1.
        EXPECT_EQ(course.sessionFrame, 1799);  // a jump to hole 2 starts the clock 60 s in
        EXPECT_EQ(course.launchtime, 0);
        EXPECT_EQ(course.fallbackwait, 2200);
    }
}

TEST_F(CourseBuild, TearingDownStopsTheCourseLoopsButNotTheMusicOrTheAmbience) {
    Open(CName::stairway_relic, 0);
    const int loops[] = {SChan::surfaceloop1, SChan::surfaceloop2, SChan::surfaceloop3, SChan::long_, SChan::long2,
                         SChan::extloop, SChan::balleffect, SChan::phaseloop1, SChan::phaseloop2, SChan::extloop2};
    // Each channel gets an endless loop, so an empty entry after closing can only come from the
    // teardown and not from a sound that ran out.
    for (int channel : loops) SFX::playSound("snd_ballgrass_slowloop", channel, 1, -1);
    SFX::playSound("snd_statusmusic", SChan::music, 1, -1);
    SFX::playSound("snd_menuatmos", SChan::envloop, 1, -1);

    // A weak pointer lets the test see the course die without keeping it alive; a leftover owner
    // anywhere would make expired() false.
    const std::weak_ptr<CourseScreen> closed = main.course;
    main.CloseCourse();
    EXPECT_TRUE(closed.expired());
    EXPECT_FALSE(main.course);
    EXPECT_EQ(main.visualmaster->childByName("course"), nullptr);
    for (int channel : loops) EXPECT_EQ(SFX::chanloopref[channel], "") << "channel " << channel;
    EXPECT_EQ(SFX::chanloopref[SChan::music], "snd_statusmusic");
    EXPECT_EQ(SFX::chanloopref[SChan::envloop], "snd_menuatmos");
    // ASSERT stops the test here on an empty channel, before the next line dereferences it.
    ASSERT_TRUE(SFX::schanArray[SChan::music]);
    EXPECT_TRUE(SFX::schanArray[SChan::music]->isPlaying());
}

TEST_F(CourseBuild, ARebuildReplacesTheCourseAndAHoleOffTheCourseStartsAtTheFirst) {
    Open(CName::geometry, 40);
    const std::weak_ptr<CourseScreen> first = main.course;
    Course& again = Open(CName::geometry, 140);
    EXPECT_TRUE(first.expired());
    // An index past the last hole falls back to hole 0 and is not clamped to the last one, hence
    // frame 1 below.
    EXPECT_EQ(again.current_hole, 0);
    EXPECT_EQ(main.visualmaster->childIndex(again) >= 0, true);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(again.floors->find("l4.mov"))->currentFrame(), 1);
}

TEST_F(CourseBuild, TheCoursePlacesThroughItsGreenAndCamera) {
    Course& course = Open(CName::keep_par, 0);
    EXPECT_DOUBLE_EQ(course.GlobalX(0), 1218);
    EXPECT_DOUBLE_EQ(course.GlobalY(0), 562.5);
    EXPECT_DOUBLE_EQ(course.green_zoom, 2);
    // Every offset and zoom gets a distinct non-trivial value, so a term that is dropped or
    // applied in the wrong order changes the results.
    course.green_xscreen = 10;
    course.green_yscreen = 130;
    course.camzoom_adjusted = 1.5;
    course.camera->setPosition(100, -50);
    rt::Clip flag;
    course.ModelToUI(flag, 100, 0, 0);
    // Turned by 38 degrees, (100, 0) becomes (78.80, 61.57), and the 0.48 squash makes y 29.55.
    // The green's offset is added before the zooms: (78.80 + 10) · 2 · 1.5 + 100 = 366.40, and
    // (29.55 + 130) · 3 − 50 = 428.66.
    EXPECT_NEAR(flag.x(), 366.40322608201654, 1e-9);
    EXPECT_NEAR(flag.y(), 428.6552524468948, 1e-9);
    course.ModelToMaskedObject(flag, -40, 25, 250);
    // The masked layer's coordinates carry no zoom: x is −46.91 + 10. In y the ground point gives
    // −2.36 + 130 = 127.64, and the height of 250 lifts it by 75 to 52.64.
    EXPECT_NEAR(flag.x(), -36.911967027410334, 1e-9);
    EXPECT_NEAR(flag.y(), 52.63542871702802, 1e-9);
    const rt::Point camera = course.ModelToScreenPoint(-40, 25, 250);
    // The camera layer's point is the masked one times green_zoom, here 2.
    EXPECT_NEAR(camera.x, -73.82393405482067, 1e-9);
    EXPECT_NEAR(camera.y, 105.27085743405604, 1e-9);
    // Feeding in the masked point from above must apply both zooms and then the camera's position,
    // so the two routes to the UI layer agree.
    course.Ball3DToUI(flag, {-36.911967027410334, 52.63542871702802});
    EXPECT_NEAR(flag.x(), -73.82393405482067 * 1.5 + 100, 1e-9);
    EXPECT_NEAR(flag.y(), 105.27085743405604 * 1.5 - 50, 1e-9);
}

// A controller and a zone script that note how the course calls them.
struct Calls {
    std::vector<std::string> artworks;
    int checkStates = 0;
    int floorPasses = 0;
};
// Shared by all tests in the process, because the course owns the noting objects and the test
// cannot reach their counts otherwise. A test that reads it must reset it first.
Calls calls;

class NotingControl final : public Course_ControlBase {
public:
    // Recording in the constructor shows how many controllers were made as well as which artwork
    // each received.
    explicit NotingControl(const std::shared_ptr<rt::Clip>& artwork) { calls.artworks.push_back(artwork->className()); }
    void CheckState(Course&) override { ++calls.checkStates; }
};

class NotingZones final : public Course_ZonesBase {
public:
    void FrameZones(PlayField&, BallManager&) override { ++calls.floorPasses; }
};

TEST_F(CourseBuild, TheControllerAndTheZoneScriptAreTheOnesNamedForTheCourse) {
    calls = {};
    auto makers = std::make_shared<CourseMakers>();
    // The makers are looked up by name, so the key must match the name the course derives from its
    // location.
    makers->controls["Course1_Control"] = [](std::shared_ptr<rt::Clip> art) { return std::make_unique<NotingControl>(art); };
    makers->zones["Course1_Zones"] = [] { return std::make_unique<NotingZones>(); };
    main.makers.course = CourseMaker(makers, nullptr);

    Open(CName::keep_par, 0);  // location 0: neither is used
    EXPECT_EQ(calls.artworks, std::vector<std::string>{});
    Course& course = Open(CName::stairway_relic, 4);
    EXPECT_EQ(calls.artworks, std::vector<std::string>{"Course1Anim"});
    EXPECT_EQ(calls.checkStates, 1);  // the course start
    EXPECT_NE(dynamic_cast<NotingControl*>(course.animcontrol.get()), nullptr);
    EXPECT_NE(dynamic_cast<NotingZones*>(course.collision_zone.get()), nullptr);

    // Each frame of play runs the controller's step; the first launches the ball from the tee,
    // the second runs the physics, whose zone pass asks the script's zones once per floor tried
    // in each of its 2 × 2 sub-steps. The jump to hole 5 started the clock 4 × 30 s in.
    course.Update();
    course.Update();
    EXPECT_EQ(calls.checkStates, 3);
    // A lower bound, because the number of floors tried can vary: 2 × 2 sub-steps with at least
    // one floor each give 4 passes.
    EXPECT_GE(calls.floorPasses, 4);
    EXPECT_EQ(course.sessionFrame, 3599 + 2);
}

// The hidden greens the course builds are the ones the physics plays on: a putt across the
// stand-in green rolls, meets its wall and comes back inside it.
TEST_F(CourseBuild, APuttRollsOnTheHiddenGreensAndStaysInsideTheirWalls) {
    Course& course = Open(CName::geometry, 0);
    // Setting the mode and speed directly skips the launch from the tee, so the putt starts from a
    // known state.
    course.mode = Mode::inplay;
    course.ball.xv = 12;
    double furthest = course.ball.xp;
    for (int frame = 0; frame < 240; ++frame) {
        course.Update();
        // The peak is kept for every frame because the final position alone could not tell a
        // rebound from a ball that stopped short.
        furthest = std::max(furthest, course.ball.xp);
    }
    EXPECT_GT(furthest, 150) << "it rolled across";
    EXPECT_LT(furthest, 220) << "the wall stood";
    EXPECT_LT(course.ball.xp, furthest) << "and sent it back";
    EXPECT_EQ(course.ball.cfloor, 4);
}

// Art that lacks most of what the course asks for: every miss is traced and the course still
// builds, plays frames and goes.
TEST_F(CourseBuild, ACourseWhoseArtLacksItsPiecesIsTracedAndStillPlays) {
    // Installed only after the fixture has started the shell, so the shell used the full art and
    // just this course meets the thin set.
    rt::ScopedArtLibrary scope;
    scope.library().loadText(R"({"symbols": [
        {"name": "Patch", "kind": "shape", "d": "M -50 -50 H 50 V 50 H -50 Z", "fill": "#00aa00"},
        {"name": "L1Mov", "kind": "clip", "totalFrames": 18, "children": [{"symbol": "Patch", "name": "floor"}]},
        {"name": "L1", "kind": "clip", "children": [{"symbol": "L1Mov", "name": "mov"}]},
        {"name": "Course1Greens", "kind": "clip", "children": [{"symbol": "L1", "name": "l1"}]},
        {"name": "BallObjects", "kind": "clip"},
        {"name": "Course1Anim", "kind": "clip", "totalFrames": 3}
    ]})", "thin.json");
    Course& course = Open(CName::stairway_par, -5);
    // Matches part of a message, so the test does not depend on the wording around it.
    const auto missed = [&](const std::string& what) {
        return std::any_of(traced.begin(), traced.end(), [&](const std::string& m) { return m.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(missed("symbol not found: FlagUp"));
    EXPECT_TRUE(missed("Course1Greens has no l2.mov"));
    EXPECT_TRUE(missed("BallObjects has no masked.ball"));
    EXPECT_TRUE(missed("no ballfront"));
    // With no front layer in the artwork, the ball's layer falls back to the camera and is still
    // drawn.
    EXPECT_EQ(course.ballobjects->parent(), course.camera.get());
    EXPECT_EQ(course.current_hole, 0);  // starting over
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(course.floors->find("l1.mov"))->currentFrame(), 1);
    for (int frame = 0; frame < 5; ++frame) course.Update();
    // Hole 0 starts the clock at 0, so five updates give exactly 5, without the one-frame
    // shortfall of a later hole.
    EXPECT_EQ(course.sessionFrame, 5);
    // Closed while the thin library is still in scope, so the teardown is tested against the same
    // incomplete scene.
    main.CloseCourse();
    EXPECT_FALSE(main.course);
}

TEST_F(CourseBuild, AnIdOutsideTheTableBuildsNothing) {
    // No course was open beforehand, so a null pointer after each call shows that nothing was
    // made; it says nothing about a course already running.
    main.CourseAdd(CName::total, 0);
    EXPECT_FALSE(main.course);
    main.CourseAdd(-1, 0);
    EXPECT_FALSE(main.course);
}

}  // namespace
}  // namespace nf
