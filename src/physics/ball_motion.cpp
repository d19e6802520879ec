// The ball's motion step: gravity, friction, floor contact and bounce, ramp climbing, size change,
// the fire, bomb and propeller modes, the rest rule and the losses; and the choice of the rolling
// and wall sounds.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/data.h"
#include "core/tint.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "physics/ball_manager.h"
#include "physics/play_field.h"
#include "runtime/scene/clip.h"

namespace nf {

namespace {

constexpr double kGravity = 0.5;
constexpr double kAirFriction = 0.014;
constexpr double kLandingFloorZv = -3;
constexpr double kBombFuseMs = 750;
constexpr double kLandingGapMs = 300;

bool HasClass(const rt::DisplayObject* clip, std::string_view className) {
    return clip && clip->className() == className;
}

// Compares names, not pointers, so two clips sharing a name count as one ramp; a null on either
// side never matches.
bool SameName(const rt::DisplayObject* a, const rt::DisplayObject* b) { return a && b && a->name() == b->name(); }

void AddToRecord(PlayField& course, std::string_view field) {
    const CourseRecord record = course.record();
    record.set(field, record.integer(field) + 1);
}

// The rolling loops of a material, slow, medium and fast; null for the silent materials.
const std::array<std::string, 3>* RollLoops(int material) {
    // The sets are static: built on the first call, they outlive it, so the returned pointer stays
    // valid. For "grass" the first name is snd_ballgrass_slowloop.
    static const auto loops = [](const char* kind) {
        const std::string base = std::string("snd_ball") + kind;
        return std::array<std::string, 3>{base + "_slowloop", base + "_mediumloop", base + "_fastloop"};
    };
    static const std::array<std::string, 3> grass = loops("grass"), concrete = loops("concrete"),
                                             wood = loops("wood"), metal = loops("metal"), glass = loops("glass"),
                                             inflatable = loops("inflate");
    switch (material) {
        case MatID::grass: return &grass;
        case MatID::concrete: return &concrete;
        case MatID::wood: return &wood;
        case MatID::metal: return &metal;
        case MatID::glass: return &glass;
        case MatID::inflatable: return &inflatable;
        default: return nullptr;
    }
}

// Brings the shown effect of one ball mode in line with the ball's mode: on entry the effect clip
// goes to the mode's label and its child of that name plays; on leaving it is hidden again.
// Returns +1 on entry, -1 on leaving, 0 otherwise.
int MatchEffect(BallManager& ball, const BallArt& art, int mode, const std::string& label) {
    // ball_mode is the mode asked for and ball_state the one being shown; an effect changes only
    // where the two disagree, so repeated calls do not restart it.
    if (ball.ball_mode == mode && ball.ball_state != mode) {
        ball.ball_state = mode;
        if (art.effect) {
            art.effect->setVisible(true);
            art.effect->gotoAndStop(label);
            if (const auto child = art.effect->childAs<rt::Clip>(label)) {
                child->setVisible(true);
                child->gotoAndPlay(1);
            }
        }
        return 1;
    }
    if (ball.ball_mode != mode && ball.ball_state == mode) {
        ball.ball_state = BMode::normal;
        // The clip is shared by the modes, so it is hidden only while it still stands at this
        // mode's label. Going from fireball to candle, CheckFireball hides it first and
        // CheckCandle then shows it again.
        if (art.effect && art.effect->currentLabel() == label) {
            art.effect->setVisible(false);
            if (const auto child = art.effect->childAs<rt::Clip>(label)) child->stop();
        }
        return -1;
    }
    return 0;
}

}  // namespace

int BallManager::ItsForSize(double size) {
    // A size of nothing (or not a number) steps as finely as the smallest ball.
    if (!(size > 0)) return 10;
    // Size 1 gives 2, size 0.5 gives 4, size 0.3 gives 6.67 cut to 6, and size 0.05 gives 40, held
    // to 10.
    return static_cast<int>(std::clamp(2 / size, 2.0, 10.0));
}

void BallManager::IdleUpdate(PlayField& course, int) {
    const double now = course.sessionTime();
    if (heat > 0) {
        course.playSound("snd_onfireloop", SChan::balleffect, 0.2 + heat * 0.5, -1, ballspeakerpan);
        // A current ramp without a previous one means the ball has just come onto it, so the hiss
        // sounds on entry and not all along the ramp.
        if (currentramp && !prevramp) {
            course.playSound("snd_tsss01", SChan::gen, 0.1 + std::min(1.0, heat) * 0.4, 0, ballspeakerpan);
        }
        heat -= 0.01;
        if (heat <= 0) course.stopSound(SChan::balleffect);
    }
    if (shockmode && shock > 0 && !bombtriggered) {
        // The beeps quicken with the charge: up to a shock of 1.25 they are 160 ms apart, at 2
        // they are 100 ms apart.
        if (shock > 0.5 && now - stopwatch_hoveron > std::min(160.0, 200 / shock)) {
            stopwatch_hoveron = now;
            course.playSound("snd_bombsensor", SChan::gen, 0.05 + shock * 0.2, 0, ballspeakerpan);
        }
        // A charge at the threshold no longer drains, so Update is sure to find it and start the
        // fuse.
        if (shock < bombthreshold) shock -= 0.02;
        if (shock <= 0) course.stopSound(SChan::long2);
    }
}

// Tests burning, explosion and height in that order and stops at the first that applies, so one
// sub-step costs the ball at most one death. Sounds, particles and marks come before Ball_Dead,
// which hides the ball and may move it.
bool BallManager::CheckDeaths(PlayField& course) {
    const double now = course.sessionTime();
    if (heat >= 1) {
        course.playSound("snd_catchingfire01", SChan::gen, 1.3, 0, ballspeakerpan);
        course.Vibrate();
        for (int i = 0; i < 15; ++i) course.BallParticles(PType::spark, 1, 0.8 + Data::rng().next() * 0.6);
        course.ShowBallDrop("burnup");
        if (!course.abstractmode) AddToRecord(course, "run_burned");
        Ball_Dead(course);
        return true;
    }
    if (bombtriggered && now - stopwatch_bombtrigger > kBombFuseMs) {
        course.playSound("snd_bombexplode", SChan::gen, 1.2, 0, ballspeakerpan, 2);
        course.Vibrate();
        course.BallParticles(PType::dirt, 15, 0.9);
        course.BallParticles(PType::smoke, 8, 1, 5);
        course.BallParticles(PType::goldglit, 15, 0.5);
        course.BallParticles(PType::electric, 4, 0.5);
        // Reads zp before Ball_Dead replaces it with the resting height.
        if (course.abstractmode && zp < 450) course.ExplosionMark();
        if (!course.abstractmode) AddToRecord(course, "run_exploded");
        Ball_Dead(course);
        return true;
    }
    // A propelled ball is exempt from both height limits.
    if ((zp <= 0 || zp > 2000) && ball_mode != BMode::propellor) {
        course.Ball_Vapourise();
        return true;
    }
    return false;
}

// Handles a ball at or below cfz: impact sound and paint, then bounce or settling, then the lift a
// ramp gives. It relies on Update having set cfz for this sub-step and leaves zp exactly on it.
void BallManager::FloorContact(PlayField& course, int its) {
    const double now = course.sessionTime();
    const bool watervortex = course.courseID == CName::tropical && HasClass(currentramp, "Z_vortex");
    if (zv < -4) {
        // Loudness grows with the impact: a zv of -10 gives 7 * 0.07 - 0.05 = 0.44, and from about
        // -25 it stays at 1.5.
        const double v = std::min(1.5, std::abs(zv + 3) * 0.07 - 0.05);
        if (watervortex) {
            course.playSound("Waterhit", SChan::gen, v * 0.6, 0, ballspeakerpan, 2);
        } else if (!course.abstractmode) {
            course.PlayWallSound(surfID, v, ballspeakerpan);
        } else {
            course.PlayTripSkinSound(balltype, v, ballspeakerpan);
        }
        if (paintalpha > 0 && !onwater && lelevation < 1) {
            course.playSound("Waterhit", SChan::gen, v * 0.2, 0, ballspeakerpan, 2);
            course.PaintMark(paintalpha * 2 * v);
        }
    }
    // Every contact renews stopwatch_pOnGround, so a rolling ball stays within the gap and does
    // not bounce. Only a ball that has been off the floor for more than 300 ms gets a real
    // landing.
    if (now - stopwatch_pOnGround > kLandingGapMs) {
        LiftRecord* lift = course.lift(onliftID);
        if (lift && course.stopwatch_hit > -1 && lift->burstable && zv < -10 && lift->height > 90) {
            course.LiftBurstParticles(onliftID);
            lift->height = 0;
            xv *= 5;
            yv *= 5;
            zv = 55;
            cfloor = 10;
            cgroundzone = false;
            onliftID = 0;
            course.playSound("snd_inflateburst", SChan::gen, 1.3, 0, ballspeakerpan, 4);
            AddToRecord(course, "run_popped");
        } else {
            // With bounce 0.5 and no zdeflect, a zv of -12 turns into 6. In shock mode that
            // charges 6 * 0.7 = 4.2, over the threshold of 3.6, while a bowl holds it at 3.5.
            zv = zv * -bounce - zdeflect;
            if (newballsettled && shockmode && !watervortex) {
                // A bump in a bowl never sets the bomb off by itself.
                const bool bowl = HasClass(currentramp, "Z_bowl_80") || HasClass(currentramp, "Z_bowl_160");
                const double charge = bowl ? std::min(zv * 0.7, bombthreshold - 0.1) : zv * 0.7;
                // Taking the larger value keeps a soft bounce from lowering a charge already built
                // up.
                shock = std::max(shock, charge);
            }
        }
    } else if (zp + zv < cfloor * 100) {
        zv = 0;
    }
    stopwatch_pOnGround = now;
    // Limits only downward speed, so the upward speed of a bounce or a burst lift passes
    // unchanged.
    zv = std::max(zv, kLandingFloorZv);
    zp = cfz;
    // Turns the climb along a ramp into upward speed. With its 2, a rise of 2 since the last
    // sub-step gives 2 * 2 * 0.85 = 3.4, below the cap of 50, so zv becomes at least 3.4.
    // Requiring the same ramp name keeps the step onto a new ramp from throwing the ball up.
    if (zp > lzp && SameName(currentramp, prevramp)) {
        const double m = std::min(upmomcap / its, (zp - lzp) * its * 0.85);
        if (zv < m) zv = m;
    }
}

void BallManager::ShadeTowardTarget(PlayField& course) {
    shade += (shadetarg - shade) * 0.07;
    // Cutting the shade to thousandths lets the clips be left alone while the change is too small
    // to matter.
    const double thousandths = static_cast<int>(shade * 1000);
    if (thousandths == tinted_) return;
    tinted_ = thousandths;
    const BallArt art = course.ballArt();
    for (rt::DisplayObject* clip : {art.colour, art.motionCopy}) {
        if (clip) Tint::col(*clip, 0x000000, shade);
    }
}

void BallManager::ApplyFriction(PlayField& course) {
    if (course.abstractmode && speed < 2 && xforce == 0 && yforce == 0 &&
        course.sessionTime() - stopwatch_pOnGround < 50) {
        // The two brakes add up: a ball on the floor in abstractmode at speed 0.1, starting from a
        // friction of 0.02, gets 0.02 * 1.8 * 4 = 0.144. This makes a crawling ball stop instead
        // of creeping on.
        fric_current *= 1.8;
    }
    if (speed < 0.2) fric_current *= 4;
    // Friction is added as a force against the velocity, so it must come before Update turns
    // forces into velocity.
    xforce -= xv * fric_current * fric_mult;
    yforce -= yv * fric_current * fric_mult;
}

void BallManager::ChangeSize(PlayField& course, int its) {
    // Zones set the target freely; a target of nothing would shrink the ball away.
    if (!(size_target >= size_min)) size_target = size_min;
    const double d = size_target - size;
    // The approach below covers only part of the remaining distance each time and would never
    // arrive, so the last 0.02 is jumped. Returning here also leaves stopwatch_inplay alone, which
    // lets the ball come to rest.
    if (std::abs(d) < 0.02) {
        size = size_target;
        return;
    }
    // Growing from 1 to 2 with its 2 adds 0.08 to the size and lowers zp by 0.33; if that puts the
    // ball on or under the floor, zv gains 1.
    size += d * 0.16 / its;
    if (d > 0) {
        zp -= d * 0.66 / its;
        if (zp <= cfz) zv += d * 2 / its;
    } else {
        zp -= d * 3 / its;
    }
    // Holds off the rest rule, which waits until this time is more than 100 ms old.
    course.stopwatch_inplay = course.sessionTime();
}

void BallManager::TrackTravel(PlayField& course) {
    // The second modulo keeps the slot in range for a negative frame count: -1 gives 5.
    const int slot = ((course.shellFrame() % trav_tot) + trav_tot) % trav_tot;
    rt::Point& seen = trav[static_cast<std::size_t>(slot)];
    // A slot is reused after trav_tot frames, so the first sub-step of a frame sees the drift over
    // six frames. A ball creeping 0.25 a frame shows 1.5 there and still counts as moving, though
    // no single step would.
    const double dx = seen.x - xp, dy = seen.y - yp;
    seen = {xp, yp};
    const LiftRecord* lift = course.lift(onliftID);
    const bool lifting = lift && lift->height > 0 && lift->height < 100;
    if (std::abs(dx) > 1.2 || std::abs(dy) > 1.2 || std::abs(zp - lzp) > 0.35 || lifting) {
        stopwatch_moving = course.sessionTime();
    }
}

// True also covers a ball that is not ready to rest; the step simply goes on. False comes only
// from the over-par restart, where the ball has been vapourised and Update must not move it.
bool BallManager::CheckRest(PlayField& course) {
    const double now = course.sessionTime();
    // Any slow motion, heat, recent size change, movement or hit keeps the ball in play.
    if (course.slow || heat > 0 || now - course.stopwatch_inplay <= 100 || now - stopwatch_moving <= 200 ||
        now - course.stopwatch_hit <= 130) {
        return true;
    }
    // A hitball above -1 means a hit is still being counted, so a resting ball pays this once:
    // hitball goes back to -1 below and the next rest skips it.
    if (course.relicmode && course.power > 0 && turncolcount == 0 && hitball > -1) {
        for (int i = 0; i < 17; ++i) {
            course.BallParticles(PType::powerloss, 1, 0.4, 5);
            if (i % 2 == 0) course.BallParticles(PType::qstar, 1, 0.5, 5);
        }
        // Marks the loss for the end of this method, where a negative count picks the power loss
        // sound before it is cleared.
        turncolcount = -1;
        --course.power;
        course.record().set("current_power", course.power);
        course.BallFlare();
        course.flarescale = 0;
    }
    if (course.abstractmode && stroke >= course.tripHolePar()) {
        const rt::StoreValue* data = CourseRecord::data(course.courseID);
        const rt::StoreValue* mods = data ? data->get("mod") : nullptr;
        const rt::StoreValue* on = mods ? mods->at(ModType::restartoverpar) : nullptr;
        if (on && on->asFlag()) {
            course.Ball_Vapourise(false, true);
            course.ModUICheck(ModType::restartoverpar);
            return false;
        }
    }
    // Motion ends before StoreResting below, so the record holds the place where the ball really
    // stops.
    StopMotion();
    course.Ball_Rest();
    if (!newballsettled) {
        newballsettled = true;
        if (shockmode) {
            // A new ball is armed at its first rest, with a charge of 1.5 that is under the
            // threshold and drains in IdleUpdate. Until then landings add no charge.
            shock = 1.5;
            course.BallParticles(PType::cgate, 10, 0.4, 5);
            course.playSound("snd_bombprimed", SChan::gen, 0.6, 0, ballspeakerpan);
        }
    }
    StoreResting(course);
    // Stops the count that Update raises each sub-step while hitball is above -1.
    hitball = -1;
    pokedafterstroke = strokebubblepop = 0;
    if (turncolcount > 0) {
        course.playSound("snd_powergain02", SChan::gen, 0.15, 0, ballspeakerpan);
        course.flarescale = 0.6;
    } else if (turncolcount < 0) {
        course.playSound("snd_powerloss04", SChan::gen, 0.45, 0, ballspeakerpan);
    }
    turncolcount = 0;
    return true;
}

void BallManager::MoveByVelocity(int its) {
    // What the wall check already pushed the ball out by is not moved again.
    const auto step = [](double v, int its, double used) {
        double s = v / its;
        // Takes off only a push in the direction of travel. For a step of 2, a push of 0.5 leaves
        // 1.5, a push of 3 leaves 0, and a push of -1 leaves the full 2.
        if (used != 0 && (used > 0) == (s > 0)) s = std::abs(used) > std::abs(s) ? 0 : s - used;
        return s;
    };
    xp += step(xv, its, xv_used);
    yp += step(yv, its, yv_used);
    zp += zv / its;
    // Each push counts for one step; left standing, it would hold the ball back again on the next.
    xv_used = yv_used = 0;
}

// Runs one sub-step: bomb fuse, deaths, floor contact, modes, friction, then forces into velocity,
// size, rest and movement. The zones must have written their values beforehand, and the reset at
// the end clears them for the next pass.
void BallManager::Update(PlayField& course, int its) {
    if (shockmode && shock >= bombthreshold) {
        if (bombtriggered) {
            course.BallVibrate(1);
        } else {
            bombtriggered = true;
            // The fuse starts once; later sub-steps only shake the ball until CheckDeaths finds
            // 750 ms gone.
            stopwatch_bombtrigger = course.sessionTime();
            course.playSound("snd_bombtrig", SChan::long2, 1.2, 0, ballspeakerpan, 2);
            course.BallGlow(true);
        }
    }
    // A lost ball has been put back at its resting place and waits there to be shown again: it is
    // not stepped on, and above all not brought to rest (which would put it back in play).
    if (CheckDeaths(course)) return;

    cfz = cfloor * 100 + elev;
    // Only a propelled ball can still be this low, since CheckDeaths has already taken any other;
    // it gets a floor far below so that it is not snapped up.
    if (zp < -400) cfz = -1000;
    if (zp <= cfz) {
        FloorContact(course, its);
    } else {
        // Replaces the ground friction set by the reset or by a zone while the ball is in the air.
        fric_current = kAirFriction;
    }
    // Gravity joins zforce before CheckFlying, whose lift works against it in the same sum.
    zforce -= kGravity;
    CheckFireball(course);
    CheckCandle(course);
    CheckFlying(course);
    if (course.mode == Mode::dead) return;  // the propeller carried it up through a floor
    ShadeTowardTarget(course);
    ApplyFriction(course);

    xv += xforce / its;
    yv += yforce / its;
    zv += zforce / its;
    speed = std::hypot(xv, yv);
    mileage += speed;

    ChangeSize(course, its);
    // Follows the size change, so the divisor fits the new size; this sub-step still finishes with
    // the its it was called with.
    its_adjust = ItsForSize(size);
    for (int channel : {SChan::surfaceloop1, SChan::surfaceloop2, SChan::surfaceloop3, SChan::balleffect}) {
        course.panSound(channel, ballspeakerpan);
    }
    TrackTravel(course);
    if (!CheckRest(course)) return;
    if (hitball > -1) ++hitball;
    // Saved before the move, so the next sub-step can compare its height on a ramp with this one.
    StorePositionsToLastVars();
    MoveByVelocity(its);

    ballspeakerpan = std::clamp(course.xpball_screen / course.widthCoordinate() * 1.4, -1.0, 1.0);
    // The temp_ materials hold for one sub-step: they are compared here and then fall back to the
    // main_ ones unless they are written again.
    if (temp_surfID != surfID) SetRollSound(course, temp_surfID);
    if (temp_wallID != wallID) SetWallSound(temp_wallID);
    temp_surfID = main_surfID;
    temp_wallID = main_wallID;
    if (course.relicmode) course.CheckCollected();
    // More than 100 above the present floor level, the ball belongs to the next floor: with cfz
    // 400 and zp 512, floor 4 becomes 5.
    if (zp > cfz + 100 && !course.abstractmode) ++cfloor;
    // Has to come before the reset, which clears currentramp and would make this drop startramp
    // every time.
    if (!currentramp) startramp = nullptr;
    ResetUpdateValues();
}

void BallManager::ElevThresh(PlayField& course) {
    if (elev >= elev_thresh) {
        if (!course.abstractmode) {
            ++cfloor;
            // The height stays the same across the change of floor: floor 3 with elev 60 and floor
            // 4 with elev -40 both give a cfz of 360.
            elev -= 100;
        }
        rampup = 1;
    }
    cfz = cfloor * 100 + elev;
}

void BallManager::CheckFireball(PlayField& course) {
    static const std::string label = "fireball";
    const int change = MatchEffect(*this, course.ballArt(), BMode::fireball, label);
    if (change > 0) course.playSound("snd_onfireloop", SChan::balleffect, 0.2, -1, ballspeakerpan);
    if (change < 0) course.stopSound(SChan::balleffect);
}

void BallManager::CheckCandle(PlayField& course) {
    static const std::string label = "candle";
    MatchEffect(*this, course.ballArt(), BMode::candle, label);
}

// Opens, holds and closes the propeller. A change of ball_mode made near the end takes effect on
// the next call, which then plays the opening or closing. While hovermode is on the method returns
// early, so the hiding and starting rules at the bottom wait until the closing has begun.
void BallManager::CheckFlying(PlayField& course) {
    const double now = course.sessionTime();
    const BallArt art = course.ballArt();
    const auto propellor = art.effect ? art.effect->childAs<rt::Clip>("propellor") : nullptr;
    if (ball_mode == BMode::propellor) {
        hovermode = true;
        if (ball_state != BMode::propellor) {
            ball_state = BMode::propellor;
            if (art.effect) {
                art.effect->setVisible(true);
                art.effect->gotoAndStop("propellor");
            }
            if (propellor) {
                propellor->setVisible(true);
                propellor->gotoAndPlay(2);
            }
            course.playSound("snd_propelloropen", SChan::gen, 0.5, 0, ballspeakerpan, 2);
            course.stopSound(SChan::balleffect);
        }
        shadetarg = zp < hover_altitude ? 0.2 : 0;
    } else if (ball_state == BMode::propellor) {
        ball_state = BMode::normal;
        if (art.effect && art.effect->currentLabel() == "propellor") {
            hovermode = false;
            if (propellor) propellor->gotoAndPlay("close");
            course.playSound("snd_propellorshut", SChan::gen, 0.5, 0, ballspeakerpan, 2);
            course.stopSound(SChan::balleffect);
        }
    }
    if (hovermode) {
        // The lift waits until the ball is well below its altitude, falls fast, or 270 ms have
        // passed since the propeller was started.
        if (zp < hover_altitude - 100 || zv < -8 || now - stopwatch_hoveron > 270) {
            // From here the lift stays on until the propeller closes.
            stopwatch_hoveron = -100000;
            if (propellor && propellor->currentLabel() != "spin") {
                propellor->gotoAndStop("spin");
                course.playSound("snd_propellerloop2", SChan::balleffect, 0.2, -1, ballspeakerpan);
            }
            const double h = hover_altitude + 10;
            if (zp < h) {
                // Beats the gravity of 0.5 already in zforce, leaving 0.4 upward.
                zforce += 0.9;
            } else if (zv < 0) {
                // Softens the fall above the hover height: 50 above it with a zv of -2, the lift
                // is 0.2 + 0.5 = 0.7, a little more than gravity.
                zforce += 0.1 * -zv + std::max(0.0, 1 - (zp - h) * 0.01);
            }
        }
        if (cgroundzone) {
            if (lcfloor == cfloor - 1) course.Ball_Vapourise();
            // A ball over ground that is no longer rising gives up the mode, unless hovering is
            // forced; the closing plays on the next call.
            if (zv <= 0 && !hover_forced) ball_mode = BMode::normal;
        }
        return;
    }
    // Hides the propeller only after its closing has run to the last frame, so it is not cut
    // short.
    if (art.effect && art.effect->currentLabel() == "propellor" && propellor && propellor->visible() &&
        propellor->onLastFrame()) {
        propellor->setVisible(false);
    }
    // The default hover_altitude of -1000 keeps this off; a positive altitude starts it once the
    // ball has no ground zone under it.
    if ((hover_altitude > 0 && !cgroundzone) || hover_forced) {
        ball_mode = BMode::propellor;
        stopwatch_hoveron = now;
    }
}

void BallManager::SetRollSound(PlayField& course, int material) {
    // The same material is skipped only while its loop is still running, so loops that were
    // stopped start again.
    if (material == surfID && !course.loopOn(SChan::surfaceloop1).empty()) return;
    surfID = material;
    const auto* loops = RollLoops(material);
    if (!loops) return;
    const int channels[] = {SChan::surfaceloop1, SChan::surfaceloop2, SChan::surfaceloop3};
    // All three speeds start together at volume 0, so none is heard until its volume is raised.
    for (std::size_t i = 0; i < 3; ++i) course.playSound((*loops)[i], channels[i], 0, -1, ballspeakerpan);
}

void BallManager::SetWallSound(int material) { wallID = material; }

}  // namespace nf
