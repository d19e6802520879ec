// A course played hole by hole: scoring, the chain to the next hole, the course end, and a
// rebuilt course resuming exactly where the record says the ball last rested.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/course_record.h"
#include "core/data.h"
#include "core/sfx.h"
#include "core/global_record.h"
#include "core/score_bank.h"
#include "course/course.h"
#include "course/course_maker.h"
#include "course/hole_chain.h"
#include "course/score_rules.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "course/fake_trip_panel.h"
#include "runtime/scene/trace.h"
#include "runtime/store/local_store.h"
#include "shell/shell_fixture.h"

namespace nf {
namespace {

// The tables are fed straight to the scoring functions, with no shell or course behind them.
// Strokes are floored at par minus three, so 1 on a par 4 stays 1 while 1 on a par 5 becomes 2.
TEST(HoleFigures, ParAndTripScoresByStrokesParAndModifiers) {
    const struct {
        int strokes, par;
        int floored, parPoints;
    } par[] = {
        {1, 4, 1, 10000},  // a hole-in-one on a par 4: three under
        {1, 5, 2, 10000},  // the floor: never better than three under
        {4, 4, 4, 7000},
        {10, 4, 10, 1000},  // six over
        {14, 4, 14, 1000},
    };
    for (const auto& c : par) {
        EXPECT_EQ(StrokeFloor(c.strokes, c.par), c.floored) << c.strokes << " on " << c.par;
        // The points are computed from the floored strokes, not the raw ones: 1 on a par 5 is
        // scored as 2, which is why that row earns the same 10000 as three under on a par 4.
        EXPECT_EQ(ParHolePoints(StrokeFloor(c.strokes, c.par), c.par), c.parPoints) << c.strokes << " on " << c.par;
    }

    using Mods = std::array<bool, ModType::total>;
    // The positions in each initialiser are the modifier indices, and entries left out are false.
    // Reordering the modifiers would silently change what each set switches on. The last set
    // leaves out index 0, the shuffle.
    const Mods none{}, crazy{false, true}, overpar{false, false, false, true}, shuffle{true},
        all{false, true, true, true, true};
    const struct {
        int strokes, par;
        Mods mods;
        int points;
    } trips[] = {
        {2, 2, none, 2000},
        {2, 2, crazy, 2400},
        {1, 4, overpar, 3639},  // 2600 × 1.4 is 3639.99...: the fraction is cut
        {6, 3, overpar, 1959},
        {2, 2, shuffle, 2000},  // shuffling adds nothing
        {12, 3, none, 200},     // nine or more over
        {20, 3, none, 200},
        {2, 2, all, 5643},      // in turn, cut at every step: 2400, 2880, 4031 (not 4032), 5643
    };
    // The unmodified rows fit 2000 at par, 200 more or less per stroke, and never below 200. The
    // last row shows that the cut belongs after each factor: 4031 × 1.4 is 5643.4 and gives 5643,
    // while an uncut 4032 would end at 5644.
    for (const auto& c : trips) EXPECT_EQ(TripHolePoints(c.strokes, c.par, c.mods), c.points) << c.strokes;
}

TEST(HoleFigures, AStoryRunPostsItsPointsLessItsSecondsPlusOne) {
    // 120000 - 612.345 + 1 is 119388.655, and the fraction is dropped from the final sum. Cutting
    // the seconds first, or rounding the sum, would give 119389.
    EXPECT_EQ(StoryLeaderboardScore(120000, 612.345), 119388);
    EXPECT_EQ(StoryLeaderboardScore(0, 0), 1);
}

TEST(HoleFigures, AJumpStartsTheClockThirtySecondsPerHoleIn) {
    const struct {
        int hole, frame;
    } cases[] = {{0, 0}, {1, 899}, {2, 1799}, {5, 4500}};
    // Thirty seconds at 30 frames a second is 900 frames, yet holes 1 and 2 expect 899 and 1799
    // while hole 5 expects exactly 4500. Plain whole-number arithmetic would give 900 and 1800 and
    // break these rows.
    for (const auto& c : cases) EXPECT_EQ(JumpFrame(c.hole), c.frame) << c.hole;
}

// A shell past its start gate that builds real courses on the stand-in holes.
class HolePlay : public ::testing::Test {
protected:
    HolePlay() : run(rt::makeMemoryStores()) {
        main.makers.course = CourseMaker(nullptr, nullptr);
        run.RunTo(279);
    }
    // A destructor's body runs before the members are destroyed, so the shared state is reset
    // while the shell still exists.
    ~HolePlay() override { ResetSharedState(); }

    // The returned reference belongs to main.course, and opening again puts a new course there.
    // Tests that reopen a course therefore copy what they need from the first one beforehand.
    Course& Open(int id, int hole) {
        main.CourseAdd(id, hole);
        auto* course = dynamic_cast<Course*>(main.course.get());
        EXPECT_NE(course, nullptr);
        return *course;
    }
    // Frames until the ball rests (or the limit).
    static void PlayUntilRest(Course& course, int limit = 600) {
        // This drives the course directly, without the shell's frames. Reaching the limit is not
        // reported, so a caller that depends on the ball resting has to check the mode itself.
        for (int i = 0; i < limit && course.mode != Mode::resting; ++i) course.Update();
    }
    // Scores a hole without putting. The stroke count goes into both the ball and the saved
    // record, so the two agree when the cup event is handled.
    static void Hole(Course& course, int strokes) {
        course.ball.stroke = strokes;
        course.coursesave.set("current_stroke", strokes);
        course.Ball_InHole(nullptr, 0, 0, HoleType::scorehole, 0);
    }
    // An entry of -1 means still locked; other values count as unlocked.
    static bool Unlocked(const char* list, int index) { return GlobalRecord::entry(list, index) != -1; }
    // Reads the figure back from the course's stored record rather than from the live course, so
    // the tests check what was really banked.
    int BankValue(int course, int hole, const char* field) const {
        return ScoreBank::holeValue(*CourseRecord::data(course), SBank::current, hole, field);
    }

    ShellRun run;
    // This initialiser calls run.main(), so run has to stay declared above it: members are
    // initialised in declaration order.
    Main& main = run.main();
};

TEST_F(HolePlay, AHoleInOneOnAParFourScoresThreeUnderAndUnlocksBoth) {
    Course& course = Open(CName::keep_par, 3);
    course.holes[3].values[HParam::holepar] = 4;
    Hole(course, 1);
    EXPECT_EQ(BankValue(CName::keep_par, 3, "parresult"), -3);
    EXPECT_EQ(BankValue(CName::keep_par, 3, "points"), 10000);
    EXPECT_EQ(BankValue(CName::keep_par, 3, "totstrokes"), 1);
    EXPECT_TRUE(Unlocked("ach", AchType::holeinone));
    EXPECT_TRUE(Unlocked("ach", AchType::Albatross));
    // The chain moved on: the next hole is saved, waiting for the result display.
    EXPECT_EQ(course.current_hole, 4);
    EXPECT_EQ(course.coursesave.integer("current_hole"), 4);
    EXPECT_EQ(course.coursesave.integer("current_stroke"), 0);
    EXPECT_EQ(course.coursesave.integer("current_holestartstate"), HoleState::waittransitionstart);
    EXPECT_EQ(course.mode, Mode::inmodel);
    // The stores start empty for each test, so the overall total equals this one hole's points.
    EXPECT_EQ(GlobalRecord::integer("pointcount"), 10000);
}

TEST_F(HolePlay, OneStrokeOnAParFiveIsFlooredToTwoButStillAHoleInOne) {
    Course& course = Open(CName::stairway_par, 2);
    course.holes[2].values[HParam::holepar] = 5;
    Hole(course, 1);
    EXPECT_EQ(BankValue(CName::stairway_par, 2, "totstrokes"), 2);
    EXPECT_EQ(BankValue(CName::stairway_par, 2, "parresult"), -3);
    // The banked count is already 2 here, so the achievement has to be judged by the strokes
    // really played, before the floor is applied.
    EXPECT_TRUE(Unlocked("ach", AchType::holeinone));
}

TEST_F(HolePlay, ARelicHoleScoresItsPickupsAndEnergyAndNoUnderParReward) {
    Course& course = Open(CName::keep_relic, 2);
    // Both counters are read when the hole is scored, so they have to be set before the ball
    // drops. The first is banked under "coils", the second under "power".
    course.colsCollected = 3;
    course.power = 2;
    Hole(course, 5);
    EXPECT_EQ(BankValue(CName::keep_relic, 2, "coils"), 3);
    EXPECT_EQ(BankValue(CName::keep_relic, 2, "power"), 2);
    EXPECT_EQ(BankValue(CName::keep_relic, 2, "points"), 4500);
    EXPECT_FALSE(Unlocked("ach", AchType::Albatross));
}

TEST_F(HolePlay, ATripHoleAddsItsModifiedPointsToTheRun) {
    Course& course = Open(CName::geometry, 3);
    ASSERT_TRUE(course.coursesave.setEntry("mod", ModType::restartoverpar, true));
    // Playing exactly to par keeps the expected sum independent of the hole: 2000 points × 1.4 for
    // the modifier is 2800.
    const int par = course.tripHolePar();
    Hole(course, par);
    EXPECT_EQ(course.coursesave.integer("points_scored"), 2800);
    EXPECT_EQ(course.current_hole, 4);
}

TEST_F(HolePlay, AStoryCourseEndsAfterItsLastHoleAndGoesNoFurther) {
    Course& course = Open(CName::keep_par, 17);
    Hole(course, 3);
    // The last index of an 18-hole course is 17, so 18 means one past the end, not another hole.
    EXPECT_EQ(course.current_hole, 18);
    EXPECT_EQ(course.coursesave.integer("completes"), 1);
    EXPECT_EQ(GlobalRecord::integer("currentcourse"), -1);
    EXPECT_TRUE(GlobalRecord::flag("atmenu"));
    // The result display leads on after 2600 ms; no hole is left, so the ball is never primed.
    for (int i = 0; i < 200; ++i) course.Update();
    // After an ordinary hole change the launch moves this state on to notready. Staying at ready,
    // with the mode still inmodel, shows that no launch followed.
    EXPECT_EQ(course.holestartstate, HoleState::ready);
    EXPECT_EQ(course.mode, Mode::inmodel);
    EXPECT_EQ(course.current_hole, 18);
}

TEST_F(HolePlay, AShuffledTripEndsAtTheLastEntryOfItsOrderWithoutReadingPastIt) {
    Course& course = Open(CName::geometry, 7);
    // This is a separate handle on the same stored record, so what is written through it is seen
    // by the course that is already open.
    const CourseRecord record(CName::geometry);
    ASSERT_TRUE(record.setEntry("mod", ModType::shuffle, true));
    // The position in the shuffled order counts from 0, so 99 is its hundredth and last entry.
    // Holing out moves both the position and the hole number to 100 instead of looking up another
    // entry.
    record.set("current_holecount", 99);
    Hole(course, 1);
    EXPECT_EQ(record.integer("current_holecount"), 100);
    EXPECT_EQ(course.current_hole, 100);
    EXPECT_EQ(record.integer("completes"), 1);
}

TEST_F(HolePlay, TheNextHoleIsSetUpAfterTheResultAndItsBallLaunchedFromTheTee) {
    Course& course = Open(CName::keep_par, 0);
    Hole(course, 4);
    const int holed = course.sessionFrame;
    int setUp = -1, launched = -1;
    for (int i = 0; i < 200 && launched < 0; ++i) {
        course.Update();
        // Only the first frame that shows ready is kept, since the state changes again at the
        // launch. The set-up and the launch are expected in different frames.
        if (setUp < 0 && course.holestartstate == HoleState::ready) setUp = course.sessionFrame;
        if (course.mode == Mode::inplay) launched = course.sessionFrame;
    }
    // The clock passes 2600 ms after the cup in the 79th frame after it, which sets the next
    // hole up (counted here after that frame); without artwork the ball waits for nothing more.
    EXPECT_EQ(setUp - holed, 80);
    EXPECT_GT(launched, setUp);
    EXPECT_EQ(course.current_hole, 1);
    EXPECT_EQ(course.holestartstate, HoleState::notready);
    EXPECT_EQ(course.ball.stroke, 0);
}

TEST_F(HolePlay, AJumpOutsideTheCourseDoesNothing) {
    Course& course = Open(CName::keep_par, 2);
    course.HoleJump(18);
    course.HoleJump(-2);
    // An unchanged pointer shows that neither call replaced the course.
    EXPECT_EQ(main.course.get(), &course);
}

// What a resume must restore exactly: the ball, its forces, the stroke and the clock.
struct Stored {
    double x, y, z;
    int floor;
    double xforce, yforce;
    int stroke, frame;
    // The comparison is exact, with no tolerance on the doubles, so the record has to give back
    // positions and forces without losing precision.
    bool operator==(const Stored&) const = default;
};
// Lets a failed comparison print both states field by field instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Stored& s) {
    return out << s.x << ", " << s.y << ", " << s.z << " floor " << s.floor << " force " << s.xforce << ", "
               << s.yforce << " stroke " << s.stroke << " frame " << s.frame;
}
Stored Snap(const Course& c) {
    return {c.ball.xp, c.ball.yp, c.ball.zp, c.ball.cfloor, c.ball.xforce, c.ball.yforce, c.ball.stroke, c.sessionFrame};
}

// A course rebuilt on its saved hole resumes exactly where the record stands.
TEST_F(HolePlay, AResumeAfterAPuttReplaysItFromTheRestWithTheStrokeCounted) {
    Course& first = Open(CName::keep_par, 0);
    PlayUntilRest(first);
    ASSERT_EQ(first.mode, Mode::resting);
    Stored expected = Snap(first);
    first.Ball_Hit(4, -3);
    // The forces are read back from the ball after the hit, because they need not equal the
    // arguments passed in. Position and frame keep their values from the rest before the putt.
    expected.xforce = first.ball.xforce;
    expected.yforce = first.ball.yforce;
    expected.stroke = 1;
    for (int i = 0; i < 5; ++i) first.Update();
    // Guards the test itself: the ball must have left its resting place, or finding it there after
    // the reopening would prove nothing.
    ASSERT_NE(first.ball.xp, expected.x);

    Course& again = Open(CName::keep_par, 0);
    EXPECT_EQ(Snap(again), expected);
    EXPECT_EQ(again.mode, Mode::inplay);
    EXPECT_EQ(again.ball.hitball, 0);
    EXPECT_EQ(again.holestartstate, HoleState::notready);
}

TEST_F(HolePlay, AResumeAfterARestPutsTheBallWhereItSettled) {
    Course& first = Open(CName::keep_par, 0);
    PlayUntilRest(first);
    first.Ball_Hit(3, 2);
    first.Update();
    PlayUntilRest(first);
    ASSERT_EQ(first.mode, Mode::resting);
    Stored expected = Snap(first);
    expected.xforce = expected.yforce = 0;
    // The clock is compared with the frame saved in the record, which is what a reopened course
    // can know, not with the live counter.
    expected.frame = first.coursesave.integer("session_frame");

    Course& again = Open(CName::keep_par, 0);
    EXPECT_EQ(Snap(again), expected);
    PlayUntilRest(again, 100);
    EXPECT_EQ(again.mode, Mode::resting);  // it settles again where it stood
    EXPECT_NEAR(again.ball.xp, expected.x, 0.5);
    EXPECT_NEAR(again.ball.yp, expected.y, 0.5);
}

TEST_F(HolePlay, AResumeAfterAHoleChangeStartsTheNextHoleFromItsTee) {
    Course& first = Open(CName::keep_par, 0);
    Hole(first, 3);
    ASSERT_EQ(first.coursesave.integer("current_hole"), 1);
    const int frame = first.coursesave.integer("session_frame");

    Course& again = Open(CName::keep_par, 1);
    EXPECT_EQ(again.current_hole, 1);
    EXPECT_EQ(again.holestartstate, HoleState::notready);
    // The first course had saved that it was waiting for the result display. Reopening does not
    // wait again: the record moves on to ready and the ball is launched at once, so the live state
    // is already notready.
    EXPECT_EQ(again.coursesave.integer("current_holestartstate"), HoleState::ready);
    EXPECT_EQ(again.ball.stroke, 0);
    EXPECT_EQ(again.sessionFrame, frame);
    EXPECT_EQ(again.ball.xp, again.ball.oxp);  // the hole's launch point
    EXPECT_EQ(again.ball.yp, again.ball.oyp);
    EXPECT_EQ(again.mode, Mode::inplay);
}

TEST_F(HolePlay, ThePlayClockStandsWhileAPanelLiesOverTheCourse) {
    Course& course = Open(CName::keep_par, 0);
    Hole(course, 4);
    const int frame = course.sessionFrame;
    course.abstractinfo = std::make_shared<FakeTripPanel>();
    // 200 frames are about 6.7 seconds, far beyond the 2600 ms after which the next hole would be
    // set up if the clock were running.
    for (int i = 0; i < 200; ++i) course.Update();
    EXPECT_EQ(course.sessionFrame, frame);
    EXPECT_EQ(course.holestartstate, HoleState::waittransitionstart);  // no hole change behind it
    course.abstractinfo.reset();
    for (int i = 0; i < 3; ++i) course.Update();
    EXPECT_EQ(course.sessionFrame, frame + 3);
    // Session time is derived from the frame count alone, at 30 frames a second, so stopping the
    // count stops everything timed by it.
    EXPECT_EQ(course.sessionTime(), (frame + 3) * 1000.0 / 30);
}

TEST_F(HolePlay, TheRollingLoopsFollowTheBallsSpeed) {
    Course& course = Open(CName::keep_par, 0);
    const int loops[] = {SChan::surfaceloop1, SChan::surfaceloop2, SChan::surfaceloop3};
    const char* names[] = {"snd_ballgrass_slowloop", "snd_ballgrass_mediumloop", "snd_ballgrass_fastloop"};
    for (int i = 0; i < 3; ++i) {
        SFX::playSound(names[i], loops[i], 1, -1);
        // The lambda below dereferences these channel entries, so all three loops have to be
        // present before it is called.
        ASSERT_TRUE(SFX::schanArray[loops[i]]) << names[i];
    }
    const auto volumes = [&](double speed, int mode) {
        course.mode = mode;
        course.ball.speed = speed;
        course.ball.surfID = 0;
        // Marks the ball as on the ground at this very moment, so that its speed and the mode
        // decide the volumes.
        course.ball.stopwatch_pOnGround = course.sessionTime();
        course.SurfacePhaseShift(0.28);
        std::array<double, 3> v{};
        for (int i = 0; i < 3; ++i) v[static_cast<std::size_t>(i)] = SFX::schanArray[loops[i]]->volume();
        return v;
    };
    EXPECT_EQ(volumes(12, Mode::inplay), (std::array<double, 3>{0, 0, 0.28}));  // fast only
    EXPECT_EQ(volumes(12, Mode::resting), (std::array<double, 3>{0, 0, 0}));
    const auto slow = volumes(1, Mode::inplay);  // level 1 - 0.9^4, slow 0.75, medium 0.75
    // 0.9^4 is 0.6561, which leaves a level of 0.3439. Times 0.75 and the 0.28 passed in, each of
    // the two loops plays at about 0.072.
    EXPECT_NEAR(slow[0], 0.75 * 0.3439 * 0.28, 1e-12);
    EXPECT_NEAR(slow[1], 0.75 * 0.3439 * 0.28, 1e-12);
    EXPECT_EQ(slow[2], 0);
}

TEST_F(HolePlay, TheMusicResumesWhereTheLastSessionLeftIt) {
    // The position has to be in the record before the course is opened, because the music is
    // started from it during the opening.
    CourseRecord(CName::keep_par).set("current_musicpos", 1500.0);
    Course& course = Open(CName::keep_par, 2);
    const auto& music = SFX::schanArray[SChan::music];
    ASSERT_TRUE(music);
    EXPECT_GE(music->positionMs(), 1500);
    EXPECT_EQ(SFX::chanloopref[SChan::music], "");  // one pass first, the loop after it
    course.SaveGameStateBeforeClose();
    EXPECT_DOUBLE_EQ(course.coursesave.real("current_musicpos"), music->positionMs());
}

TEST_F(HolePlay, TheStickAimsAndOnlyTheConfirmButtonFiresIt) {
    Course& course = Open(CName::keep_par, 0);
    PlayUntilRest(course);
    ASSERT_EQ(course.mode, Mode::resting);
    // Goes through the shell's own frames rather than calling Update on the course, so that the
    // stick and button values are handled as in a real run.
    const auto frames = [&](int n) { run.RunTo(run.frame() + n); };
    // The pointer lies mid-screen, out of the edge margin that suspends an aim on a touch screen.
    run.Push(rt::InputKind::PointerMove, {1218, 700});
    frames(1);
    Data::mnav_stickx = 0.13;  // on the dead zone's edge: nothing
    frames(2);
    EXPECT_FALSE(course.aiming);
    Data::mnav_stickx = 0.6;
    frames(5);
    EXPECT_TRUE(course.stickcontrol);
    EXPECT_TRUE(course.controlarrow->visible());
    Data::mnav_stickx = 0;  // back to the centre: the aim drops without a putt
    frames(1);
    EXPECT_FALSE(course.aiming);
    EXPECT_EQ(course.mode, Mode::resting);

    Data::mnav_stickx = 0.6;
    frames(5);
    Data::mnav_a = 1;
    frames(1);
    // The button is held for a single frame, and the stick is centred only after that frame has
    // fired the putt. Centring it first would drop the aim, as shown above.
    Data::mnav_a = 0;
    Data::mnav_stickx = 0;
    EXPECT_EQ(course.mode, Mode::inplay);
    EXPECT_EQ(course.ball.stroke, 1);
    EXPECT_EQ(course.coursesave.integer("current_stroke"), 1);
    EXPECT_EQ(GlobalRecord::integer("puttcount"), 1);
}

TEST_F(HolePlay, ALostBallComesBackAfter800MsAtRestOrInPlay) {
    Course& course = Open(CName::keep_par, 0);
    PlayUntilRest(course);
    // Lost before it was struck after its appearance: it comes back at rest.
    course.ball.rest_after_launch = false;
    course.Ball_InHole(nullptr, 0, 0, HoleType::bush, 0);
    EXPECT_EQ(course.mode, Mode::dead);
    // 24 frames are exactly 800 ms, and the ball is still lost then. The wait has to be exceeded,
    // so it ends within the next two frames.
    for (int i = 0; i < 24; ++i) course.Update();
    EXPECT_EQ(course.mode, Mode::dead);
    for (int i = 0; i < 2; ++i) course.Update();
    EXPECT_EQ(course.mode, Mode::resting);
    // Lost after a putt: it comes back in play and settles.
    course.Ball_Hit(2, 0);
    course.Ball_InHole(nullptr, 0, 0, HoleType::water, 0);
    for (int i = 0; i < 26; ++i) course.Update();
    EXPECT_NE(course.mode, Mode::dead);
    // Both losses on this hole are counted, the one in the bush and the one in the water.
    EXPECT_EQ(course.coursesave.integer("hole_died"), 2);
}

TEST(HolePlayStore, AStoreThatCannotBeWrittenIsTracedAndPlayGoesOn) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("nf_holeplay_" + std::to_string(::getpid()) + "_unwritable");
    std::filesystem::remove_all(folder);
    std::vector<std::string> traced;
    const rt::TraceSink previous = rt::setTraceSink([&](std::string_view m) { traced.emplace_back(m); });
    {
        // The callback returns false, which makes the file store refuse its writes. This test has
        // no fixture, so it repeats the shell set-up by hand.
        ShellRun run(rt::makeFileStores(folder, {[] { return false; }}));
        run.main().makers.course = CourseMaker(nullptr, nullptr);
        run.RunTo(279);
        run.main().CourseAdd(CName::keep_par, 0);
        auto& course = dynamic_cast<Course&>(*run.main().course);
        course.ball.stroke = 3;
        course.Ball_InHole(nullptr, 0, 0, HoleType::scorehole, 0);
        // Drops the messages from start-up and from holing out, so the first one left comes from
        // the change to the next hole.
        traced.clear();
        for (int i = 0; i < 200 && course.mode != Mode::inplay; ++i) course.Update();
        EXPECT_EQ(course.current_hole, 1);
        EXPECT_EQ(course.mode, Mode::inplay);  // the next hole's ball was launched
        EXPECT_EQ(course.coursesave.integer("current_hole"), 1);  // and the record still holds it
    }
    // The sink refers to the local list of messages, so the previous one has to be put back before
    // that list goes out of scope. By now the shell has been destroyed, with its own messages
    // still captured.
    rt::setTraceSink(previous);
    ASSERT_FALSE(traced.empty());
    EXPECT_NE(traced.front().find("TG2"), std::string::npos) << traced.front();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace nf
