// The ball drops into something that takes it off the green: a hazard loses it, a trap or a
// transfer holds it until its delay has passed, the scoring cup scores the hole by the course's
// kind (par course, relic course, trip), files the score in the banks, raises the player's points,
// starts the result display, checks the hole's rewards and moves the chain on.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/course_record.h"
#include "core/data.h"
#include "core/global_record.h"
#include "core/save_data.h"
#include "core/score_bank.h"
#include "course/course.h"
#include "course/score_rules.h"
#include "enums/courses.h"
#include "enums/menus.h"
#include "enums/particles.h"
#include "ext/analytics.h"
#include "ext/ext.h"
#include "scores/reward.h"

namespace nf {

namespace {

// Compared with the saved hole index after the chain has moved on, so in an unshuffled run scoring
// hole index 23 is the first to reach it.
constexpr int kTripUnlockThreshold = 24;
constexpr double kKeepTimeLimitSeconds = 60 * 14;

// These three helpers match both the par and the relic variant, so a reward tested through them
// can be won on either.
bool IsStairway(int id) { return id == CName::stairway_par || id == CName::stairway_relic; }
bool IsCage(int id) { return id == CName::cage_par || id == CName::cage_relic; }
bool IsKeep(int id) { return id == CName::keep_par || id == CName::keep_relic; }

// Copies the modifier flags into an array indexed by ModType, which lets TripHolePoints work
// without a course record.
std::array<bool, ModType::total> ModsOn(const CourseRecord& record) {
    std::array<bool, ModType::total> on{};
    for (int m = 0; m < ModType::total; ++m) on[static_cast<std::size_t>(m)] = record.flagEntry("mod", m);
    return on;
}

}  // namespace

// No hole counts as better than three under par: one stroke on a par 5 becomes 2, while one stroke
// on a par 4 stays 1.
int StrokeFloor(int strokes, int par) { return std::max(strokes, par - 3); }

// Par gives 7000 and each stroke either side moves it by 1000. With strokes from StrokeFloor the
// top is 10000, and from six over par it stays at 1000.
int ParHolePoints(int strokes, int par) { return std::max(1, 7 - (strokes - par)) * 1000; }

// The base is 2000 at par, 200 per stroke either way, and never under 200. Each active modifier
// then adds its percentage to the running value, so they compound: with values of 10 and 5, 2000
// becomes 2200 and then 2310. The fraction is cut after every step, so the order of the modifiers
// can change the last digit.
int TripHolePoints(int strokes, int par, const std::array<bool, ModType::total>& mods) {
    std::int32_t points = std::max(1, 10 - (strokes - par)) * 200;
    for (int m = 0; m < ModType::total; ++m) {
        if (mods[static_cast<std::size_t>(m)])
            points = static_cast<std::int32_t>(points * (1 + Data::modvalue[static_cast<std::size_t>(m)] * 0.01));
    }
    return points;
}

// Time lowers the score and the fraction is cut last: 120000 points with times of 850.5 give
// 119150.5, filed as 119150.
int StoryLeaderboardScore(double pointstotal, double times) {
    return static_cast<std::int32_t>(pointstotal - times + 1);
}

// The drop is played first for every hole type. Anything but the scoring cup then only sets
// launchtime, delayMs ahead on the session clock; for the cup delayMs is unused, because ScoreHole
// sets its own wait.
void Course::Ball_InHole(rt::DisplayObject* clip, int /*floor*/, double surfacez, int holetype, int delayMs) {
    Ball_InModel();
    Ball_Visibility(false);
    ball.heat = 0;
    PlayDrop(clip, surfacez, holetype);
    if (holetype != HoleType::scorehole) {
        stopwatch_hit = -1;
        launchtime = static_cast<std::int32_t>(sessionTime()) + delayMs;
        return;
    }
    ScoreHole(clip, surfacez);
}

void Course::PlayDrop(rt::DisplayObject* clip, double surfacez, int holetype) {
    const double pan = ball.ballspeakerpan;
    // Without a clip the drop is placed at the ball's own position.
    const double hx = clip ? clip->x() : ball.xp, hy = clip ? clip->y() : ball.yp;
    switch (holetype) {
        case HoleType::canopygrab:
            playSound("snd_baboon0", SChan::gen, 0.6, 0, pan, 2);
            ShowBallDrop("canopygrab");
            ball.Ball_Dead(*this);
            BallParticles(PType::leaf, 6, 0.6, 4);
            break;
        case HoleType::bush:
            playSound("snd_bushrustle", SChan::gen, 0.6, 0, pan);
            ball.Ball_Dead(*this);
            BallParticles(PType::leaf, 6, 0.6, 4);
            break;
        case HoleType::spag:
            playSound("snd_blackhole", SChan::gen, 1.5, 0, pan, 2);
            ShowBallDrop("spag");
            ball.Ball_Dead(*this);
            BallParticles(PType::qspag, 4, 2);
            break;
        case HoleType::whitehole:
            playSound("snd_whitehole", SChan::gen, 1, 0, pan);
            if (rt::Clip* drop = ballobjects->descendantNamed<rt::Clip>("masked.balldrop")) {
                ModelToMaskedObject(*drop, hx, hy, surfacez);
                drop->setVisible(true);
            }
            BallParticles(PType::qtrans, 6, 2);
            break;
        case HoleType::water:
            ball.PaintBall(*this, 0);
            Ballripple(1);
            playSound("Drip", SChan::gen, 0.4, 0, pan);
            // This test has to come before the pool case below, which sets the mode back to
            // normal; after it a burning ball would go in without its steam.
            if (ball.ball_mode == BMode::fireball) {
                playSound("snd_tsss01", SChan::gen, 0.7, 0, pan);
                BallParticles(PType::steam, 8, 0.9, 6);
            }
            BallParticles(PType::water, 4, 0.4);
            // The keep's circus pool throws the ball back into the ring: it is put out, not lost.
            if (IsKeep(courseID) && current_hole == C0holes::arena2) {
                ball.ball_mode = BMode::normal;
                break;
            }
            ShowBallDrop("drown");
            ball.Ball_Dead(*this);
            break;
        // All three share one drop clip, scaled to the ball and restarted from its first frame.
        // Only the trap has its sound here; the scoring cup's is played by ScoreHole.
        case HoleType::holetrap:
        case HoleType::hole:
        case HoleType::scorehole:
            if (holetype == HoleType::holetrap) playSound("snd_adhole", SChan::gen, 1, 0, pan);
            if (rt::Clip* drop = ballobjects->descendantNamed<rt::Clip>("masked.balldrop")) {
                drop->setScale(ball.size);
                ModelToMaskedObject(*drop, hx, hy, surfacez);
                drop->gotoAndPlay(1);
                drop->setVisible(true);
            }
            break;
        default: break;  // zone, chasm: the drop shows where it stands; the ball comes back
    }
}

// The order matters throughout. The score is filed and the rewards are checked while current_hole
// and the saved stroke count still belong to the holed hole; only then do they move on to the next
// one.
void Course::ScoreHole(rt::DisplayObject* /*clip*/, double /*surfacez*/) {
    const int hole = current_hole;
    const int par = abstractmode ? tripHolePar() : holeRecord(hole).asInt(HParam::holepar);
    stopSound(SChan::balleffect);
    playSound("hole1", SChan::gen, 1.25, 0, ball.ballspeakerpan);
    Ext::vib();
    if (abstractmode && ball.stroke <= par) {
        playSound("snd_triponpar", SChan::gen, 0.25);
        if (static_cast<int>(Data::rng().next() * 4) == 0) playSound("snd_tripcheer", SChan::gen, 0.5, 0, 0, 3);
    }
    if (IsStairway(courseID) && hole == 17) playSound("snd_bombdrop", SChan::long_, 1);
    // NextHoleTimer::Update measures its delay from this moment.
    stopwatch_inhole = static_cast<std::int32_t>(sessionTime());

    // From here the points and the result use the floored count, while CheckRewards reads the
    // saved raw one. A single stroke on a par 5 is therefore filed as 2 and still earns the
    // hole-in-one.
    const int strokes = StrokeFloor(ball.stroke, par);
    strokes_scored = strokes;
    par_scored = par;
    GlobalRecord::set("scoreholecount", GlobalRecord::integer("scoreholecount") + 1);

    if (abstractmode) {
        const int points = TripHolePoints(strokes, par, ModsOn(coursesave));
        coursesave.set("points_scored", coursesave.integer("points_scored") + points);
        SaveData::AddGlobalPoints(points);
        Analytics::HoleComplete(courseID, hole);
        if (results) results->ShowSpecialColResult(*this, std::to_string(points));
    } else {
        Analytics::HoleComplete(courseID, hole);
        if (rt::StoreValue* data = CourseRecord::dataForWriting(courseID)) {
            if (rt::StoreValue* entry = ScoreBank::hole(*data, SBank::current, hole)) {
                // The coil and energy calculations are handed the record, bank and hole rather
                // than the values, so coils and power are written to the entry before the points
                // are worked out.
                if (relicmode) {
                    (*entry)["coils"] = colsCollected;
                    (*entry)["power"] = power;
                    (*entry)["points"] = SaveData::CalcCoilPoints(*data, SBank::current, hole) +
                                         SaveData::CalcEnergyPoints(*data, SBank::current, hole);
                } else {
                    (*entry)["parresult"] = strokes - par;
                    (*entry)["points"] = ParHolePoints(strokes, par);
                    (*entry)["totstrokes"] = strokes;
                }
            }
            SaveData::StoreBestHole(*data, hole);
            // The points are read back from the filed entry, so one line serves both par and relic
            // scoring.
            SaveData::AddGlobalPoints(ScoreBank::holeValue(*data, SBank::current, hole, "points"));
        }
    }
    if (results) results->Prep(*this, strokes - par, hole);
    CheckRewards();

    // The chain moves on. In a shuffled trip the next hole is the next of the order; after the
    // order's last entry there is none to read, and the run is at its end.
    const int count = coursesave.integer("current_holecount") + 1;
    // The count is the place in the run and current_hole the hole's index. They differ in a
    // shuffled trip: StartGreen took entry 0 of the order, so after the first hole the count is 1
    // and entry 1 comes next.
    coursesave.set("current_holecount", count);
    current_hole = hole + 1;
    if (abstractmode && coursesave.flagEntry("mod", ModType::shuffle))
        current_hole = count < holeTot ? coursesave.entry("holeorder", count) : holeTot;
    coursesave.set("current_hole", current_hole);

    // A trip ends by its count and a story course by its index: with 18 holes, scoring index 17
    // makes current_hole 18 and ends the course. CourseEnd reads the points total, so this hole's
    // points must already be in it.
    if ((abstractmode ? count : current_hole) == holeTot) CourseEnd();
    if (coursesave.integer("current_hole") >= kTripUnlockThreshold) Data::UnlockCourseFromCourse(courseID);

    // Cleared only now because CheckRewards needed the saved stroke count.
    ball.stroke = 0;
    coursesave.set("current_stroke", 0);
    stopwatch_holedrop = static_cast<std::int32_t>(sessionTime());
    launchtime = static_cast<std::int32_t>(sessionTime()) + fallbackwait;
    // StartGreen takes any saved state other than notready as between holes, so a run resumed from
    // this record starts at the next hole's tee. InitialiseNextHole later sets the state to ready.
    holestartstate = HoleState::waittransitionstart;
    coursesave.set("current_holestartstate", holestartstate);
    if (!abstractmode) {
        camzoom_mult = 0;
        camx_targ = camy_targ = 0;
        camlag = 0;
    }
}

void Course::CourseEnd() {
    ConfirmRestartHide();
    coursesave.set("completes", coursesave.integer("completes") + 1);
    // With no current course recorded, the next StartGreen finds a different id and clears the
    // message stack.
    GlobalRecord::set("currentcourse", -1);
    GlobalRecord::set("atmenu", true);
    const std::string board = "course_" + std::to_string(courseID);
    if (abstractmode) {
        Ext::submit_leaderboard_score(board, coursesave.integer("points_scored"));
        if (coursesave.flagEntry("mod", ModType::suddendeath)) Ext::submit_leaderboard_score(board + "_roguelite", holeTot);
        if (coursesave.flagEntry("mod", ModType::bombball)) GlobalRecord::set("completewithmod_bomb", true);
        if (coursesave.flagEntry("mod", ModType::restartoverpar)) GlobalRecord::set("completewithmod_par", true);
        InfoOpen(AbInfo::finalresult);
    } else if (rt::StoreValue* data = CourseRecord::dataForWriting(courseID)) {
        // The totals are summed before they are read for the leaderboard score and the under-par
        // test.
        SaveData::SumTotals(*data, SBank::current);
        Ext::submit_leaderboard_score(board, StoryLeaderboardScore(ScoreBank::total(*data, SBank::current, "pointstotal"),
                                                                   ScoreBank::times(*data, SBank::current)));
        // Strictly below zero: a course finished level with par earns none of these.
        const int underpar = ScoreBank::total(*data, SBank::current, "partotal") < 0;
        if (underpar && courseID == CName::keep_par) Reward::Ach_Unlock(AchType::loc0underpar);
        if (underpar && courseID == CName::stairway_par) Reward::Ach_Unlock(AchType::loc1underpar);
        if (underpar && courseID == CName::cage_par) Reward::Ach_Unlock(AchType::loc2underpar);
    }
    Analytics::CourseComplete(courseID);
    // A trip's unlock rests on the threshold test in ScoreHole instead.
    if (!abstractmode) Data::UnlockCourseFromCourse(courseID);
}

// Must run after the hole's score is filed and before the chain moves on. Hole numbers here are
// indices from zero, so 17 is the eighteenth hole.
void Course::CheckRewards() {
    const int hole = current_hole;
    const int last = holeTot - 1;
    // False for every modifier on a story course, whatever flags its record holds.
    const auto mod = [&](int m) { return abstractmode && coursesave.flagEntry("mod", m); };
    if (!relicmode && !abstractmode) {
        // 10000 is what ParHolePoints gives at three under par, the best StrokeFloor lets through.
        // Relic points are worked out differently and are left out.
        if (const rt::StoreValue* data = CourseRecord::data(courseID);
            data && ScoreBank::holeValue(*data, SBank::current, hole, "points") == 10000)
            Reward::Ach_Unlock(AchType::Albatross);
    }
    if (coursesave.integer("current_stroke") <= 1) Reward::Ach_Unlock(AchType::holeinone);
    if (ball.pokedafterstroke > 0) Reward::Ach_Unlock(AchType::pokedin);
    if (hole == last && mod(ModType::restartoverpar)) Reward::Ach_Unlock(AchType::parballking);
    if (hole == last && courseID == CName::geometry && mod(ModType::bombball)) Reward::Ballskin_Unlock(BSkin::grumpy);
    if (hole == last && courseID == CName::tropical) Reward::Arrowskin_Unlock(ASkin::rings);
    // The saved clock runs at 30 frames a second, so 25200 frames is exactly 840 s and still
    // passes, while 25201 does not. A run begun by a jump carries 30 s for each hole before its
    // start.
    if (hole == last && IsKeep(courseID) &&
        static_cast<std::int32_t>(coursesave.integer("session_frame") * 1000 / 30) * 0.001 <= kKeepTimeLimitSeconds)
        Reward::Arrowskin_Unlock(ASkin::checkered);
    // StartGreen zeroes the run_ counters when a story run starts afresh or by a jump, so zero
    // means none since that start, not just on this hole.
    if (IsStairway(courseID) && hole == 1 && coursesave.integer("run_popped") == 0) Reward::Ach_Unlock(AchType::noburst);
    if (IsStairway(courseID) && hole == 14 && coursesave.integer("run_burned") == 0) Reward::Ach_Unlock(AchType::keepcool);
    if (IsStairway(courseID) && hole == 17 && coursesave.integer("run_exploded") == 0)
        Reward::Ach_Unlock(AchType::deliverintact);
    if (IsCage(courseID) && hole == 14 && coursesave.integer("hole_died") == 0) Reward::Ach_Unlock(AchType::roofhopper);
    if (IsCage(courseID) && hole == 17 && coursesave.integer("hole_died") == 0) Reward::Ach_Unlock(AchType::spintop);
    if (courseID == CName::geometry && hole == 49) Reward::Ballskin_Unlock(BSkin::dung);
    if (courseID == CName::geometry && mod(ModType::suddendeath) && hole == 29) Reward::Ach_Unlock(AchType::survivor);
    if (courseID == CName::colour && mod(ModType::suddendeath) && hole == 19) Reward::Ach_Unlock(AchType::dancer);
    if (courseID == CName::mantle && mod(ModType::suddendeath) && hole == 13) Reward::Ach_Unlock(AchType::castironfeet);
    if (courseID == CName::tropical && mod(ModType::suddendeath) && hole == 11) Reward::Ach_Unlock(AchType::sealegs);
}

// Only arms the timer; the moment it counts from was already stored by ScoreHole.
void NextHoleTimer::Prep(Course& /*course*/, int /*parresult*/, int /*hole*/) { waiting_ = true; }

void NextHoleTimer::Update(Course& course) {
    if (!waiting_) return;
    const int delay = course.abstractmode ? tripDelayMs : storyDelayMs;
    if (course.sessionTime() <= course.stopwatch_inhole + delay) return;
    // Disarmed before the next hole is set up, so each Prep leads to one change at most. After a
    // trip's last hole current_hole equals holeTot, and the timer stops without setting up
    // another.
    waiting_ = false;
    if (!course.abstractmode || course.current_hole < course.holeTot) course.InitialiseNextHole();
}

}  // namespace nf
