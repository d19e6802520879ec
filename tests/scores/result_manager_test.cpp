/*
 * Drops the ball on a real course and follows the result display frame by frame: when the points
 * tick, which sounds play, what the badge shows and when the next hole begins. The fixture runs
 * the shell on memory stores, Holed() installs a ResultManager on a hand-built popup and scores
 * the hole, and Play() advances the course while noting new sounds. Frames are counted from the
 * drop, so holedFrame has to be set before Play() is used. The last test needs no course and calls
 * the static digit routine on a bare popup.
 */
#include "scores/result_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/sound_fakes.h"
#include "course/course.h"
#include "course/course_maker.h"
#include "enums/courses.h"
#include "runtime/art/symbol_builder.h"
#include "core/data.h"
#include "runtime/scene/clip.h"
#include "runtime/text/text_field.h"
#include "shell/shell_fixture.h"

namespace nf {
namespace {

using rt::symbols::clipDef;
using rt::symbols::place;

// A popup of the parts the display drives: the digit group and its five digits, the badge.
std::shared_ptr<rt::Clip> Popup() {
    // A digit clip has 14 frames: the figures 0 to 9 stand on frames 1 to 10, and a space on frame
    // 14.
    auto digits = clipDef("TestDigits", 1);
    for (int i = 1; i <= 5; ++i) place(*digits, clipDef("TestDigit" + std::to_string(i), 14), 1, 1, "num" + std::to_string(i));
    auto group = clipDef("TestPointsZoom", 1);
    place(*group, digits, 1, 1, "points");
    auto popup = clipDef("TestHoleResult", 1);
    place(*popup, group, 1, 1, "pointszoom");
    auto badge = clipDef("TestBadge", 5);
    // The boost part spans the badge's 5 frames, so it can be found whichever frame the badge is
    // on.
    place(*badge, clipDef("TestBoost", 1), 1, 5, "boost");
    place(*popup, badge, 1, 1, "boostup");
    auto made = std::make_shared<rt::Clip>(popup);
    // The text fields are added to the live instance and not to its definition, so the clip has to
    // be built first.
    auto boost = std::dynamic_pointer_cast<rt::Container>(made->find("boostup.boost"));
    for (const char* name : {"result", "resultshad"}) {
        auto field = std::make_shared<rt::TextField>();
        field->setName(name);
        boost->addChild(field);
    }
    return made;
}

// The path must lead to a Clip, since the cast result is used without a check.
int Frame(const rt::Clip& popup, const std::string& path) {
    return std::dynamic_pointer_cast<rt::Clip>(popup.find(path))->currentFrame();
}

class HoleResult : public ::testing::Test {
protected:
    // Memory stores keep the run away from saved games on disk. The course maker is replaced
    // before RunTo, so it is in place while the shell runs.
    HoleResult() : run(rt::makeMemoryStores()) {
        main.makers.course = CourseMaker(nullptr, nullptr);
        run.RunTo(279);
    }
    // The shared state is reset while the members are still alive, as they are destroyed after
    // this body.
    ~HoleResult() override { ResetSharedState(); }

    // Holes the course's first hole `overPar` strokes over par, with a fresh display on a popup
    // built here.
    Course& Holed(int id, int overPar) {
        main.CourseAdd(id, 0);
        auto& course = dynamic_cast<Course&>(*main.course);
        // On a par 3, an overPar of -2 gives 1 stroke and 2 gives 5.
        const int strokes = course.holeRecord(0).asInt(HParam::holepar) + overPar;
        // A fresh rig starts with an empty list of plays, so sounds from an earlier hole do not
        // count.
        rig = std::make_unique<SoundRig>();
        // The display must be in place before Ball_InHole, which hands it the result at once: its
        // state is already 1 before the first update.
        course.results = std::make_unique<ResultManager>(popup);
        course.ball.stroke = strokes;
        // The stroke count is written to the ball and to the course save so that the two agree
        // when the hole is scored.
        course.coursesave.set("current_stroke", strokes);
        course.Ball_InHole(nullptr, 0, 0, HoleType::scorehole, 0);
        holedFrame = course.sessionFrame;
        return course;
    }
    // The frame after the drop in which each sound played (frame n reads n × 33.3 ms).
    std::vector<std::pair<std::string, int>> Play(Course& course, int frames) {
        std::vector<std::pair<std::string, int>> heard;
        for (int i = 0; i < frames; ++i) {
            // Remembering the length before the update lets the inner loop pick out just the
            // sounds this frame added.
            const std::size_t before = rig->sound.plays.size();
            course.Update();
            // The sound rig's clock moves about one frame at 30 frames a second, after the update
            // has read it.
            rig->clock.ms += 33;
            for (std::size_t p = before; p < rig->sound.plays.size(); ++p)
                heard.emplace_back(rig->sound.plays[p].name, course.sessionFrame - 1 - holedFrame);
        }
        return heard;
    }
    // Repeats are kept in order, so the result tells how often a sound played as well as when.
    static std::vector<int> FramesOf(const std::vector<std::pair<std::string, int>>& heard, const std::string& name) {
        std::vector<int> out;
        for (const auto& [sound, frame] : heard)
            if (sound == name) out.push_back(frame);
        return out;
    }

    // Declaration order matters: main refers into run, so run has to be constructed first.
    ShellRun run;
    Main& main = run.main();
    std::shared_ptr<rt::Clip> popup = Popup();
    std::unique_ptr<SoundRig> rig;
    int holedFrame = 0;
};

TEST_F(HoleResult, AParHoleCountsItsPointsShowsItsBadgeAndLeadsOn2600MsAfterTheDrop) {
    Course& course = Holed(CName::keep_par, 0);  // a par: 7000 points
    auto& results = dynamic_cast<ResultManager&>(*course.results);
    EXPECT_EQ(results.state, 1);
    EXPECT_EQ(results.holepoints, 7000);
    EXPECT_FALSE(popup->visible());

    // 26 updates cover frames 0 to 25 after the drop. The first tick falls at 12 × 33.3 = 400 ms,
    // and 7000 / 500 = 14 ticks end on frame 12 + 13 = 25.
    const auto heard = Play(course, 26);
    EXPECT_TRUE(popup->visible());
    // Fourteen ticks of 500, one a frame from 400 ms; the par word's sample on the last.
    const std::vector<int> ticks = FramesOf(heard, "biff1");
    ASSERT_EQ(ticks.size(), 14u);
    EXPECT_EQ(ticks.front(), 12);
    EXPECT_EQ(ticks.back(), 25);
    EXPECT_EQ(FramesOf(heard, "par"), std::vector<int>{25});  // 833 ms
    EXPECT_TRUE(popup->find("boostup")->visible());
    EXPECT_EQ(Frame(*popup, "pointszoom.points.num2"), 8);  // "7000" in the last four slots
    // The last figure of "7000" is 0, hence frame 1, and the unused first slot is hidden.
    EXPECT_EQ(Frame(*popup, "pointszoom.points.num5"), 1);
    EXPECT_FALSE(popup->find("pointszoom.points.num1")->visible());

    // 2600 ms after the drop is passed in frame 79 after it: the next hole is set up there.
    Play(course, 53);
    // 26 + 53 updates end with frame 78, which is exactly 2600 ms and not yet past it. One more
    // update tips both states over.
    EXPECT_EQ(course.holestartstate, HoleState::waittransitionstart);
    EXPECT_EQ(results.state, 2);
    Play(course, 1);
    EXPECT_EQ(results.state, 3);
    EXPECT_EQ(course.holestartstate, HoleState::ready);
    Play(course, 16);
    EXPECT_EQ(results.state, 0);
    EXPECT_EQ(results.mode, 0);
}

TEST_F(HoleResult, ARelicHoleCountsItsCoilsThenPausesForTheChordThenItsEnergy) {
    // Holed() is not used here, because it adds the course and scores in one go, leaving no moment
    // to set the coils and the energy.
    main.CourseAdd(CName::keep_relic, 0);
    auto& start = dynamic_cast<Course&>(*main.course);
    start.colsCollected = 3;
    start.power = 2;
    // The course scores the coils and energy it holds when the ball drops: 1500 + 2000 + 1000.
    Course& course = [&]() -> Course& {
        rig = std::make_unique<SoundRig>();
        start.results = std::make_unique<ResultManager>(popup);
        start.ball.stroke = 2;
        start.Ball_InHole(nullptr, 0, 0, HoleType::scorehole, 0);
        holedFrame = start.sessionFrame;
        return start;
    }();
    const auto heard = Play(course, 40);
    // 3 coils make 1500 points, or 3 ticks on frames 12 to 14. The chord plays with the last of
    // them, then the count rests until frame 30, and the remaining 3000 points take 6 ticks up to
    // frame 35.
    EXPECT_EQ(FramesOf(heard, "biff1"), (std::vector<int>{12, 13, 14, 30, 31, 32, 33, 34, 35}));
    EXPECT_EQ(FramesOf(heard, "snd_coilchord0_3"), std::vector<int>{14});
    EXPECT_EQ(FramesOf(heard, "tumble2"), std::vector<int>{35});
    // The strokes stand at 2 and the count closes with another sound, so the par word must not be
    // heard.
    EXPECT_TRUE(FramesOf(heard, "par").empty());
}

// The badge carries the result's word picture; from double bogey on, its multiplier below it.
TEST_F(HoleResult, TheBadgeShowsTheParWordAndAMultiplierFromDoubleBogey) {
    // The picture is overPar + 4, held at 5: -2 gives 2, 0 gives 4, and 1, 2 and 3 share 5. The
    // multiplier starts at 2 over par and repeats that number.
    const struct {
        int overPar;
        std::size_t picture;
        const char* multiplier;  // null: none shown
    } cases[] = {{-2, 2, nullptr}, {0, 4, nullptr}, {1, 5, nullptr}, {2, 5, "*2"}, {3, 5, "*3"}};
    for (const auto& c : cases) {
        // The new popup has to be made before Holed(), which gives it to the ResultManager.
        popup = Popup();
        Holed(CName::keep_par, c.overPar);
        const auto boost = std::dynamic_pointer_cast<rt::Container>(popup->find("boostup.boost"));
        ASSERT_TRUE(Data::parresultbitmaps[c.picture]);
        // The picture sits at index 0, beneath the two text fields that were there before it.
        EXPECT_EQ(boost->childAt(0), Data::parresultbitmaps[c.picture]) << c.overPar;
        // The pictures are shared, and the last three cases use the same one, so it has to move
        // from the earlier badge to the new one.
        EXPECT_EQ(Data::parresultbitmaps[c.picture]->parent(), boost.get()) << "one picture hangs in one badge";
        const auto result = boost->childAs<rt::TextField>("result");
        const auto shadow = boost->childAs<rt::TextField>("resultshad");
        EXPECT_EQ(result->visible(), c.multiplier != nullptr) << c.overPar;
        if (!c.multiplier) continue;
        EXPECT_EQ(result->text(), c.multiplier);
        EXPECT_EQ(shadow->text(), c.multiplier);
        EXPECT_DOUBLE_EQ(result->x(), 34);
        EXPECT_DOUBLE_EQ(result->scaleX(), 1.9);
        // The shadow stands 3 to the right of the text and 2 above it.
        EXPECT_DOUBLE_EQ(shadow->x(), 37);
        EXPECT_DOUBLE_EQ(shadow->y(), result->y() - 2);
    }
}

// The popup stands over the cup, not where the ball was when it was scored (here the tee).
TEST_F(HoleResult, ThePopupStandsOverTheCup) {
    Course& course = Holed(CName::keep_par, 0);
    Play(course, 6);
    const rt::DisplayObject* cup = course.GetHoleMov(0);
    ASSERT_TRUE(cup);
    auto reference = std::make_shared<rt::Clip>();
    // Converts the cup's whole-number position with the course's own projection, giving the point
    // to compare with.
    course.ModelToUI(*reference, std::trunc(cup->x()), std::trunc(cup->y()), course.holeRecord(0)[HParam::holezp]);
    // Placed before the frame's camera step, so within the camera's ease of one frame.
    EXPECT_NEAR(popup->x(), reference->x(), 3);
    // The popup stands 100 above the cup but no higher than -412: a cup at -350 would give -450,
    // which is held at -412.
    EXPECT_NEAR(popup->y(), std::max(reference->y() - 100, -412.0), 3);
}

TEST(HoleResultDigits, TextsStandRightAlignedOnTheSkewedBaseline) {
    // Five slots are filled from the right, so a text of n characters starts in slot 6 - n: "+3 "
    // starts in slot 3. The first x is -5.25 for each further slot, here -10.5. Six characters
    // still start in slot 1, and the last one, 6, stays in slot 5 on frame 7.
    const struct {
        const char* text;
        int firstSlot;
        double firstX;
        int lastFrame;
    } cases[] = {{"12/40", 1, -21, 1}, {"7", 5, 0, 8}, {"123456", 1, -21, 7}, {"+3 ", 3, -10.5, 14}};
    for (const auto& c : cases) {
        auto popup = Popup();
        ResultManager::Set3Ddigits(*popup, c.text);
        for (int slot = 1; slot < c.firstSlot; ++slot)
            EXPECT_FALSE(popup->find("pointszoom.points.num" + std::to_string(slot))->visible()) << c.text;
        const auto first = popup->find("pointszoom.points.num" + std::to_string(c.firstSlot));
        EXPECT_TRUE(first->visible()) << c.text;
        EXPECT_DOUBLE_EQ(first->x(), c.firstX) << c.text;
        // The baseline falls 0.378 for each unit of x, so x = -21 gives y = -7.938.
        EXPECT_DOUBLE_EQ(first->y(), 0.378 * c.firstX) << c.text;
        EXPECT_EQ(Frame(*popup, "pointszoom.points.num5"), c.lastFrame) << c.text;
    }
}

}  // namespace
}  // namespace nf
