// The ball's state and its snapshots: the per-sub-step reset, placing at a hole's launch values,
// the launch, previous and resting snapshots, and the loss of the ball.
#include "physics/ball_manager.h"

#include <cmath>
#include <string>

#include "core/get.h"
#include "core/tint.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/menus.h"
#include "enums/platform.h"
#include "ext/ext.h"
#include "physics/play_field.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"
#include "runtime/store/store_value.h"

namespace nf {

namespace {

// Whether the trip modifier `mod` is switched on in the course record.
bool ModOn(const PlayField& course, int mod) {
    // A missing record, list or entry at any level reads as the modifier being off.
    const rt::StoreValue* record = CourseRecord::data(course.courseID);
    const rt::StoreValue* list = record ? record->get("mod") : nullptr;
    const rt::StoreValue* entry = list ? list->at(static_cast<std::size_t>(mod)) : nullptr;
    return entry && entry->asFlag();
}

// A stored size that is not a usable size (0, negative, not a number) reads as 1.
double UsableSize(double stored) { return stored >= BallManager::size_min ? stored : 1; }

}  // namespace

// Clears what the zones write during one sub-step. Update calls it last, so the next zone pass
// starts from neutral values; the placing operations call it first and then fill in their own.
void BallManager::ResetUpdateValues() {
    // Above floor 9 the ball drops back a floor once it is less than 1 over the floor's base: with
    // cfloor 10 and zp 1000.5 it goes to floor 9.
    if (cfloor > 9 && zp - cfloor * 100 < 1) {
        --cfloor;
        cfz = cfloor * 100 + elev;
    }
    onliftID = 0;
    onconv = false;
    // Has to be taken before elev is cleared, since it measures the height above the raised floor:
    // zp 430 on floor 4 with elev 20 gives 10.
    lelevation = zp - (cfloor * 100 + elev);
    elev = 0;
    shad = 0;
    fric_current = 0.02;
    rampup = 0;
    xforce = yforce = zforce = 0;
    // The mark moves on before it is cleared, so that FloorContact can tell whether the ball was
    // on the same ramp one sub-step earlier.
    prevramp = currentramp;
    currentramp = nullptr;
    aboveplatform = nullptr;
    onwater = false;
    zdeflect = 0;
    bounce = 0.5;
    upmomcap = 100;
    ++appear;
}

void BallManager::ForgetZoneMarks() { currentramp = prevramp = startramp = aboveplatform = nullptr; }

// The comparison is written so that a target that is not a number also ends up as size_min.
void BallManager::SetSizeTarget(double target) { size_target = target >= size_min ? target : size_min; }

void BallManager::SetToHoleLaunchValues(PlayField& course, int hole) {
    ResetUpdateValues();
    // Must follow the reset, which has just moved currentramp into prevramp; the other way round
    // is only harmless for marks that are already null.
    ForgetZoneMarks();
    xp = yp = 0;
    if (course.abstractmode) {
        zp = 405;
        xv = yv = 0;
        zv = 6;
        cfloor = 4;
    } else {
        const HoleRecord& row = course.holeRecord(hole);
        zp = row[HParam::launchzp];
        xv = row[HParam::launchxv];
        yv = row[HParam::launchyv];
        zv = row[HParam::launchzv];
        cfloor = row.asInt(HParam::launchfloor);
    }
    cfz = cfloor * 100;
    const rt::DisplayObject* start = nullptr;
    // The lowest floor that has the zone wins, as the search stops at the first hit.
    for (int floor = 1; floor <= PlayField::floorTot && !start; ++floor) {
        start = Zones::FindClip(course, floor, "ballstart");
    }
    if (start) {
        xp = start->x();
        yp = start->y();
    } else {
        course.TraceGreensFault("no ballstart zone on any floor of hole " + std::to_string(hole) +
                                ": the ball starts at 0, 0");
    }
    // Both snapshots need the final position, so they come after the search for the start. The
    // resting one gives a ball lost before its first rest a place to return to.
    StoreCurrentAsLaunchValues();
    StoreResting(course);
}

void BallManager::Defaults(PlayField& course) {
    ResetUpdateValues();
    SetToHoleLaunchValues(course, course.current_hole);
    StorePositionsToLastVars();
    size_target = size = 1;
    shade = shadetarg = shock = 0;
    course.record().set("hole_died", 0);
    newballsettled = false;
    strokebubblepop = 0;
    paintcol = 0;
    PaintBall(course, 0);
    const BallArt art = course.ballArt();
    if (art.colour) Tint::resetTint(*art.colour);
    // No shade of 0 or more cuts to -1, so the next ShadeTowardTarget colours the clip again after
    // this reset.
    tinted_ = -1;
    bombtriggered = false;
    course.stopSound(SChan::balleffect);
}

void BallManager::StorePositionsToLastVars() {
    lxp = xp;
    lyp = yp;
    lzp = zp;
    lcfloor = cfloor;
}

void BallManager::StopMotion() {
    xv = yv = zv = 0;
    xforce = yforce = zforce = 0;
    speed = 0;
    StorePositionsToLastVars();
}

void BallManager::StorePrevious() {
    pxp = xp;
    pyp = yp;
    pzp = zp;
    pcfloor = cfloor;
    pcfz = cfz;
    pelev = elev;
    psize = size;
    pxforce = xforce;
    pyforce = yforce;
    pzforce = zforce;
}

// Writes the resting snapshot into the course record, not into fields of the ball;
// GotoPreviousResting reads it back. Velocities are left out because a restored ball always starts
// still. SaveStates comes last so that it sees the complete record.
void BallManager::StoreResting(PlayField& course) {
    const CourseRecord record = course.record();
    record.set("current_xp", xp);
    record.set("current_yp", yp);
    record.set("current_zp", zp);
    record.set("current_cfloor", cfloor);
    record.set("current_cfz", cfz);
    record.set("current_elev", elev);
    record.set("current_size", size);
    record.set("current_size_target", size_target);
    record.set("current_ball_mode", ball_mode);
    record.set("session_frame", course.sessionFrame);
    record.set("current_holestartstate", course.holestartstate);
    // Wipes the forces of the last hit. StoreHitForces therefore has to run after this call for
    // its values to stay in the record.
    record.set("current_xforce", 0.0);
    record.set("current_yforce", 0.0);
    record.set("current_zforce", 0.0);
    if (course.relicmode) {
        record.set("current_power", course.power);
        course.StoreCollected();
    }
    course.SaveStates();
}

void BallManager::StoreHitForces(PlayField& course) {
    const CourseRecord record = course.record();
    record.set("current_xforce", xforce);
    record.set("current_yforce", yforce);
    record.set("current_zforce", zforce);
    startramp = currentramp;
}

void BallManager::StoreCurrentAsLaunchValues() {
    oxp = xp;
    oyp = yp;
    ozp = zp;
    oxv = xv;
    oyv = yv;
    ozv = zv;
    ocfloor = cfloor;
}

void BallManager::GotoLaunchValues() {
    ResetUpdateValues();
    ForgetZoneMarks();
    xp = oxp;
    yp = oyp;
    zp = ozp;
    xv = oxv;
    yv = oyv;
    zv = ozv;
    cfloor = ocfloor;
    cfz = cfloor * 100;
    elev = 0;
    StorePositionsToLastVars();
    fric_current = 0.02;
    newballsettled = false;
}

void BallManager::GotoPrevious(PlayField& course) {
    ResetUpdateValues();
    ForgetZoneMarks();
    xp = pxp;
    yp = pyp;
    zp = pzp;
    cfloor = pcfloor;
    cfz = pcfz;
    elev = pelev;
    size = UsableSize(psize);
    // Comes last because it ends in StopMotion's work: velocity and force are zeroed and the last
    // position is set to the one just restored.
    BallOnFloorDefaults(course);
}

void BallManager::DoPreviousLaunch(PlayField& course) {
    GotoPrevious(course);
    // The forces can only be set after GotoPrevious, which zeroes them; the next Update turns them
    // into velocity.
    xforce = pxforce;
    yforce = pyforce;
    zforce = pzforce;
}

void BallManager::BallToOriginRestart(PlayField& course, bool resetStroke) {
    if (resetStroke) {
        stroke = 0;
        course.record().set("current_stroke", 0);
    }
    // Only raises a flag; the ball is not moved here.
    course.autorestart = true;
}

// Counts the loss, hides the ball and either asks for a restart from the origin or puts the ball
// back at its resting place. Callers in the motion step must stop after it, because position, size
// and velocity may already be those of the resting snapshot.
void BallManager::Ball_Dead(PlayField& course, bool endRun, bool originRestart) {
    if (!rest_after_launch) died_after_launch = true;
    const CourseRecord record = course.record();
    record.set("hole_died", record.integer("hole_died") + 1);
    course.mode = Mode::dead;
    course.Ball_Visibility(false);
    if (originRestart) {
        // The stroke count goes back to 0 only when the restartoverpar modifier is on; otherwise
        // the strokes played so far still count.
        BallToOriginRestart(course, ModOn(course, ModType::restartoverpar));
    } else {
        course.stopwatch_destroyed = course.sessionTime();
        GotoPreviousResting(course);
    }
    if (course.abstractmode && endRun && ModOn(course, ModType::suddendeath)) {
        const std::string board = "course_" + std::to_string(course.courseID);
        Ext::submit_leaderboard_score(board, record.integer("points_scored"));
        Ext::submit_leaderboard_score(board + "_roguelite", course.current_hole);
        course.InfoOpen(AbInfo::finalresult);
    }
}

void BallManager::GotoPreviousResting(PlayField& course) {
    ResetUpdateValues();
    ForgetZoneMarks();
    const CourseRecord record = course.record();
    xp = record.real("current_xp");
    yp = record.real("current_yp");
    zp = record.real("current_zp");
    cfloor = record.integer("current_cfloor");
    cfz = record.real("current_cfz");
    elev = record.real("current_elev");
    // A size that cannot be used, such as 0 from a field that was never stored, becomes 1 here
    // instead of size_min, so the ball comes back at normal size.
    size = UsableSize(record.real("current_size"));
    SetSizeTarget(UsableSize(record.real("current_size_target")));
    ball_mode = record.integer("current_ball_mode");
    course.holestartstate = HoleState::notready;
    // With -1 here FloorContact cannot burst a lift until a new hit time is set.
    course.stopwatch_hit = -1;
    newballsettled = false;
    cgroundzone = true;
    // Needs ball_mode restored first: a ball stored in propellor mode comes back in normal mode,
    // while other modes are kept.
    BallOnFloorDefaults(course);
}

void BallManager::BallOnFloorDefaults(PlayField& course) {
    StopMotion();
    const BallArt art = course.ballArt();
    if (ball_mode == BMode::propellor) {
        ball_mode = BMode::normal;
        if (art.effect) {
            if (const auto propellor = art.effect->childAs<rt::Clip>("propellor")) propellor->gotoAndPlay(1);
        }
        course.stopSound(SChan::balleffect);
    }
    if (art.colour) Tint::resetTint(*art.colour);
    tinted_ = -1;
    heat = wind = shock = 0;
    bombtriggered = false;
    pokedafterstroke = 0;
    course.stopSound(SChan::balleffect);
}

void BallManager::PaintBall(PlayField& course, double cover) {
    if (!course.abstractmode) return;
    // Keeps the uncapped cover, which FloorContact uses for the strength of paint marks; the
    // layers get the capped alpha below.
    paintalpha = cover;
    const BallArt art = course.ballArt();
    // A cover of 0.4 shows at alpha 0.6, and from two thirds upward the paint is fully opaque.
    const double alpha = std::min(1.0, cover * 1.5);
    for (rt::DisplayObject* layer : {art.paintball1, art.paintball2}) {
        if (!layer) continue;
        Tint::advanced(*layer, 1, 1, 1, paint_red, paint_green, paint_blue);
        layer->setAlpha(alpha);
    }
    paintcol = Get::RGBtoCol(static_cast<int>(paint_red), static_cast<int>(paint_green), static_cast<int>(paint_blue));
}

}  // namespace nf
