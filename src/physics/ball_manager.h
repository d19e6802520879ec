#pragma once
// The one ball of a running course: its state, the per-sub-step values the zones write, the three
// snapshots (launch, previous, resting), the motion step and the loss of the ball. The zone
// operations, the wall check, the zone pass and the course's play logic read and write the fields
// directly.
//
// Units: model units (x, y on the floor plane, z up; floor n has its base at z = 100·n). The
// radius is 6·size. A sub-step adds force/its to the velocity and velocity/its to the position; a
// frame runs 2·its sub-steps. Times are the course clock in milliseconds.
//
// Zone marks (currentramp, prevramp, startramp, aboveplatform) point into the hidden greens
// without owning: the zone clips belong to the hole's frame. Every placing operation forgets them,
// so a hole change (which changes the frames) never leaves a mark on a clip that is gone.

#include <array>
#include <string>

#include "enums/play.h"
#include "runtime/scene/geom.h"

namespace rt {
class DisplayObject;
}

namespace nf {

class PlayField;

class BallManager {
public:
    static constexpr int elev_thresh = 55;
    static constexpr double bombthreshold = 3.6;
    static constexpr int trav_tot = 6;
    // The smallest size the ball may take: below it the sub-step count and the cup's reach
    // (3 / size) would run away. A zone asking for less gets this.
    static constexpr double size_min = 0.05;

    double size_target = 1;
    double size = 1;
    double fric_mult = 0.9;
    int surfID = -1;
    int wallID = -1;
    bool pottable = true;
    int collision = 0;
    int stroke = 0;
    double xv_used = 0, yv_used = 0;
    double xp = 0, yp = 0, zp = 0;
    double xforce = 0, yforce = 0, zforce = 0;  // (reset each sub-step)
    double xv = 0, yv = 0, zv = 0;
    double zdeflect = 0;  // (reset)
    double lxp = 0, lyp = 0, lzp = 0;
    int cfloor = 0;
    int lcfloor = 0;
    bool cgroundzone = false;
    double cfz = 0;
    double elev = 0;  // (reset)
    double lelevation = 0;
    int onliftID = 0;     // (reset)
    bool onconv = false;  // (reset)
    std::string prevconvname;
    int shad = 0;  // (reset)
    double shade = 0, shadetarg = 0;
    double heat = 0;
    double wind = 0;
    int rampup = 0;  // (reset)
    double speed = 0;
    double mileage = 0;
    double fric_current = 0;  // (reset)
    double ballspeakerpan = 0;
    double bounce = 0.5;     // (reset)
    double upmomcap = 100;   // (reset)
    int its_adjust = 2;
    double shock = 0;
    bool shockmode = false;
    bool bombtriggered = false;
    bool newballsettled = false;
    int appear = 0;
    std::string maskname;
    int balltype = 1;
    int turncolcount = 0;
    int hitball = -1;
    std::string holename;
    bool died_after_launch = false;
    bool rest_after_launch = false;
    bool onwater = false;  // (reset)
    double oxp = 0, oyp = 0, ozp = 0, oxv = 0, oyv = 0, ozv = 0;  // launch snapshot
    double pxp = 0, pyp = 0, pzp = 0, pcfz = 0, pelev = 0;         // previous snapshot
    double psize = 1;
    double pxforce = 0, pyforce = 0, pzforce = 0;
    double paintgain = 0;
    double paintalpha = 0;
    double paint_red = 0, paint_green = 0, paint_blue = 0;
    int paintcol = 0;
    int strokebubblepop = 0;
    int poked = 0;
    int pokedafterstroke = 0;
    double stopwatch_collide = 0;
    double stopwatch_poked = 0;
    double stopwatch_bombtrigger = 0;
    double stopwatch_moving = 0;
    double stopwatch_pOnGround = 0;
    double stopwatch_zoo = 0;
    double stopwatch_hoveron = 0;
    rt::DisplayObject* currentramp = nullptr;  // (reset; moves to prevramp)
    rt::DisplayObject* startramp = nullptr;
    rt::DisplayObject* prevramp = nullptr;
    rt::DisplayObject* aboveplatform = nullptr;  // (reset)
    int hover_altitude = -1000;
    bool hover_forced = false;
    bool hovermode = false;
    int ball_mode = BMode::normal;
    int ball_state = BMode::normal;
    std::array<rt::Point, trav_tot> trav{};
    int main_surfID = MatID::grass, main_wallID = MatID::grass;
    int temp_surfID = MatID::grass, temp_wallID = MatID::grass;
    int ocfloor = 0;
    int pcfloor = 0;

    // --- state and snapshots (ball_manager.cpp) ---
    void Defaults(PlayField& course);
    void ResetUpdateValues();
    void SetToHoleLaunchValues(PlayField& course, int hole);
    void StorePositionsToLastVars();
    void StopMotion();
    void StorePrevious();
    void StoreResting(PlayField& course);
    void StoreHitForces(PlayField& course);
    void StoreCurrentAsLaunchValues();
    void GotoLaunchValues();
    void GotoPrevious(PlayField& course);
    void DoPreviousLaunch(PlayField& course);
    void BallToOriginRestart(PlayField& course, bool resetStroke = true);
    void Ball_Dead(PlayField& course, bool endRun = true, bool originRestart = false);
    void GotoPreviousResting(PlayField& course);
    void PaintBall(PlayField& course, double cover);
    // Forgets the zone clips the ball was marked by.
    void ForgetZoneMarks();
    // Sets the size target, never below size_min.
    void SetSizeTarget(double target);

    // --- the motion step (ball_motion.cpp) ---
    void IdleUpdate(PlayField& course, int its);
    void Update(PlayField& course, int its);
    void ElevThresh(PlayField& course);
    void CheckFireball(PlayField& course);
    void CheckCandle(PlayField& course);
    void CheckFlying(PlayField& course);
    void SetRollSound(PlayField& course, int material);
    void SetWallSound(int material);
    // The sub-step divisor for a ball of `size`: 2 / size, cut, within 2..10.
    static int ItsForSize(double size);

private:
    void BallOnFloorDefaults(PlayField& course);
    // The deaths of the motion step; true when the ball was lost.
    bool CheckDeaths(PlayField& course);
    void FloorContact(PlayField& course, int its);
    void ApplyFriction(PlayField& course);
    void ChangeSize(PlayField& course, int its);
    void TrackTravel(PlayField& course);
    // The rest rule; false when the step must end here (the ball was vapourised at rest).
    bool CheckRest(PlayField& course);
    void MoveByVelocity(int its);
    void ShadeTowardTarget(PlayField& course);
    double tinted_ = -1;  // the shade last applied to the ball's colour clip, in thousandths
};

}  // namespace nf
