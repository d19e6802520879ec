// The putt: the player's press, drag and release while the ball rests. Three paths start an aim:
// a press anywhere (touch screens that aim from anywhere), a press on or next to the ball (the
// mouse), and the gamepad's left stick. Every path hands the pull to the arrow each frame; a
// release fires only an arrow that is shown, longer than its minimum and older than 100 ms.

#include <cmath>
#include <cstdint>

#include "core/data.h"
#include "core/global_record.h"
#include "core/sfx.h"
#include "core/snd_preset.h"
#include "course/camera.h"
#include "course/course.h"
#include "course/putting_rules.h"
#include "enums/particles.h"
#include "ext/ext.h"
#include "core/shell_state.h"
#include "runtime/app/clock.h"
#include "runtime/app/services.h"
#include "shell/build_config.h"
#include "shell/pointer_state.h"
#include "shell/shell.h"

namespace nf {

// Both limits are strict: an aim begun at 5000 does not fire at 5100 but does at 5101.
// Ball_Interaction passes the arrow's target length, so the test does not depend on arrowlen,
// which ShowArrow resets to 0.
bool PuttFires(const PuttRelease& release) {
    return release.arrowVisible && release.aiming && release.arrowLength > ControlArrow::minlength &&
           release.courseTime - release.aimStart > 100;
}

// Continuous at size 1 and never below 1: size 0.5 gives 1, size 2 gives 1.2 and size 3 gives 1.4.
double PuttForceDivisor(double size) { return size >= 1 ? std::abs(size - 1) * 0.2 + 1 : 1; }

// The cast drops the fraction: size 1 gives 40, and size 1.25 gives 42 from 42.5.
int HoverRadius(double size) { return static_cast<std::int32_t>(std::max(30.0, size * 10 + 30)); }

// May be called on every frame of a held aim, so the start time is taken only when no aim is
// running. Retaking it would keep the age that PuttFires checks near zero.
void Course::Aiming_Start() {
    if (!aiming) stopwatch_aiming = static_cast<std::int32_t>(sessionTime());
    aiming = aimheld = true;
}

// Suspends the aim but leaves aimheld set, so the next Ball_Interaction turns aiming back on and
// the old start time survives. While the arrow stays hidden, a release fires nothing.
void Course::Aiming_Disable() {
    aiming = false;
    controlarrow->setVisible(false);
    trajectory->setVisible(false);
}

// Ends the aim outright, unlike Aiming_Disable, by clearing aimheld too. Clearing
// first_touch_ready also blocks the touch-anywhere start and the pull update until it is set
// again.
void Course::Aiming_Cancel() {
    aiming = aimheld = first_touch_ready = false;
    controlarrow->setVisible(false);
    trajectory->setVisible(false);
    dragpoint->setVisible(false);
    if (auto ring = controlarrow->arrow01->childByName("finetune")) ring->setAlpha(0);
}

void Course::RemoveDragNotice() { dragnotice->setVisible(false); }

void Course::ShowArrow() {
    controlarrow->arrowlen = 0;
    controlarrow->setVisible(true);
    trajectory->setVisible(true);
    auto ring = controlarrow->arrow01->childByName("finetune");
    if (ring) ring->setAlpha(0);
    // The trigger may already be held when the arrow appears, so the fine-tune mode is entered
    // here, after the ring's targets are zeroed.
    if (ring && Data::mnav_finetune > 0) {
        ring->setField("xptarg", 0.0);
        ring->setField("yptarg", 0.0);
        controlarrow->FinetuneMode(finemult, stickcontrol);
    }
}

// The order matters: the aim starts or drops first, then the pull is measured, the arrow updated
// and the release judged last. On the release frame mouseb is -1, so the pull is not measured
// again and the arrow gets the one from the last frame held.
void Course::Ball_Interaction() {
    const PointerState& pointer = context_.pointer;
    Shell& shell = context_.shell;
    const double zoom = camzoom_adjusted;
    const double now = sessionTime();
    const rt::Point at{pointer.mouse.x - shell.GetWidthCoordinate() * 0.5,
                       pointer.mouse.y - shell.GetHeightCoordinate() * 0.5};
    const rt::Point ballAt{xpball_screen, ypball_screen};

    if (aimheld) aiming = true;
    // Cleared each frame so that the edge push lasts only while a drag below sets it again.
    borderspring = {0, 0};

    // Fine-tuning slows the pull down while the gamepad's trigger is held.
    const double stickx = Data::mnav_stickx, sticky = Data::mnav_sticky;
    if (Data::mnav_finetune > 0) {
        // The anchor is taken only while the counter reads 1, then kept. Relative mode anchors at
        // the current stick and pointer, so the aim does not jump and only later movement is
        // slowed. The other mode anchors at the pull's origin, so the whole pull shrinks to 0.4 of
        // itself.
        if (Data::mnav_finetune == 1) {
            SndPreset::click();
            if (GlobalRecord::flag("relativefinetune")) {
                finetune_clampx = stickx;
                finetune_clampy = sticky;
                xpull_clamp = at.x;
                ypull_clamp = at.y;
                finemult = 0.25;
            } else {
                finetune_clampx = finetune_clampy = 0;
                xpull_clamp = firstcont.x;
                ypull_clamp = firstcont.y;
                finemult = 0.4;
            }
        }
        // With an anchor of 0.8 and a multiplier of 0.25, a stick at 1.0 gives 0.85.
        finethumb_x = finetune_clampx + (stickx - finetune_clampx) * finemult;
        finethumb_y = finetune_clampy + (sticky - finetune_clampy) * finemult;
    } else {
        // With the clamp equal to the pointer, the finemult term in the pull below is zero, so a
        // multiplier left over from earlier fine-tuning has no effect.
        xpull_clamp = at.x;
        ypull_clamp = at.y;
        finethumb_x = stickx;
        finethumb_y = sticky;
    }

    // The stick aims while it is out of its dead zone; back in the centre it drops the aim.
    if (!shell.ConfirmRestart().visible() &&
        (std::abs(finethumb_x) > ControlArrow::stickdeadzone || std::abs(finethumb_y) > ControlArrow::stickdeadzone)) {
        stickcontrol = true;
        Aiming_Start();
    } else if (stickcontrol) {
        // Reached only under stick control; otherwise an idle stick would cancel every mouse or
        // touch aim.
        Aiming_Cancel();
        stickcontrol = false;
    }

    const bool down = pointer.mouseb > 0;
    if (!pointer.onTouchscreen || down || stickcontrol) {
        const int radius = HoverRadius(ball.size);
        const bool anywhere = (!kDesktopBuild || GlobalRecord::flag("touchanywhere")) && down && !stickcontrol;
        if (anywhere) {
            if (pointer.mouseb == 1 && dragnotice->visible()) RemoveDragNotice();
            if (!pointer.pinch.multi && first_touch_ready && !pointer.marginstart) {
                Aiming_Start();
                // A touch more than 80 units from the ball stays the pull's origin and is marked
                // there. A nearer one, say 50 away, has its origin moved to the ball.
                if (std::hypot(firstcont.x - ballAt.x, firstcont.y - ballAt.y) > 80)
                    dragpoint->setVisible(true), dragpoint->setPosition(firstcont.x, firstcont.y);
                else
                    firstcont = ballAt;
            }
        } else {
            const double dist = std::hypot(at.x - ballAt.x, at.y - ballAt.y);
            const bool over = dist < radius;
            if (over) stopwatch_mouseoverball = static_cast<std::int32_t>(now);
            for (const char* ring : {"ring1", "ring2"}) {
                if (auto clip = ballLocator->childByName(ring)) clip->setVisible(!over);
            }
            // A press that lands just off the ball still counts if the pointer was over it less
            // than 200 ms ago.
            const bool pressedNear = pointer.mouseb == 1 && now - stopwatch_mouseoverball < 200;
            // Catches a press already held at the first check of a resting ball, within 290 units
            // for size 1. Setting restingchecked below stops later frames from taking a held press
            // this way.
            const bool heldNear = pointer.mouseb > 1 && !restingchecked && dist < radius + 250;
            if (pressedNear || heldNear) {
                firstcont = ballAt;
                Aiming_Start();
            }
            restingchecked = true;
        }

        if (down && first_touch_ready) {
            // With zoom 1, the origin at 0, the clamp at 100 and a multiplier of 0.25, a pointer
            // at 140 counts as 110 and gives a pull of 55.
            xpull_screen = (xpull_clamp + (at.x - xpull_clamp) * finemult - firstcont.x) / 2 / zoom;
            ypull_screen = (ypull_clamp + (at.y - ypull_clamp) * finemult - firstcont.y) / 2 / zoom;
            // A drag toward an edge pushes the view that way, so a long pull stays on screen.
            if (aiming) {
                // The drag is laid off from the ball, so a touch begun elsewhere pushes the view
                // as if it had started on the ball.
                const rt::Point finger{ballAt.x + at.x - firstcont.x, ballAt.y + at.y - firstcont.y};
                borderspring = EdgeDist(finger, static_cast<std::int32_t>(shell.GetWidthCoordinate() * 0.5),
                                        shell.Margin(), controlarrow->dis_3D, ControlArrow::maxlength);
            }
        }

        if (pointer.onTouchscreen) {
            if (shell.MarginCheck()) {
                const double realNow = context_.services.clock.milliseconds();
                // This has to be tested before Aiming_Disable below clears aiming. The notice
                // waits more than ten seconds between showings, timed by the service clock and not
                // by session time.
                if (!pointer.pinch.multi && !dragpoint->visible() && aiming && realNow - stopwatch_dragnotice > 10000) {
                    SndPreset::click();
                    stopwatch_dragnotice = realNow;
                    const double target = dragnotice->number("sctarg");
                    dragnotice->setVisible(true);
                    dragnotice->setAlpha(0.1);
                    dragnotice->setScale(target * 0.5);
                    const int side = at.x >= 0 ? 1 : -1;
                    shell.CornerPosition(*uicont, *dragnotice, 280 * side * target, -120 * target);
                }
                Aiming_Disable();
            } else if (aiming && !controlarrow->visible()) {
                ShowArrow();
            }
        }
    }
    // On a touchscreen the arrow is shown above instead, where the margin check can hold it back.
    if (!pointer.onTouchscreen && aiming && !controlarrow->visible()) ShowArrow();

    // Tests aimheld and not aiming, so the hidden arrow still gets its updates while the finger is
    // in the margin.
    if (aimheld) {
        controlarrow->setPosition(xpball_3D * green_zoom, ypball_3D * green_zoom);
        const bool behind = GlobalRecord::flag("arrowbehind");
        // At zoom 2.4 the buffer runs from 11 at screenRange 0 to 29 at 1; doubling the zoom
        // halves it.
        const double fingerbuffer = pointer.onTouchscreen && !dragpoint->visible() && behind
                                        ? (11 + 18 * ShellState::screenRange) / (zoom / 2.4)
                                        : 0;
        ArrowContext view;
        view.green_zoom = green_zoom;
        view.stickcontrol = stickcontrol;
        view.finethumb_x = finethumb_x;
        view.finethumb_y = finethumb_y;
        view.finetune_clampx = finetune_clampx;
        view.finetune_clampy = finetune_clampy;
        view.finemult = finemult;
        view.finetuneCounter = Data::mnav_finetune;
        view.stickx = stickx;
        view.sticky = sticky;
        view.arrowbehind = behind;
        view.stickinvert = GlobalRecord::integer("stickinvert");
        view.dragpoint = dragpoint.get();
        view.markers = marker;
        controlarrow->Update(view, xpull_screen, ypull_screen, green_yscale, ball, mangcos, mangsin, fingerbuffer);
    }

    if ((pointer.mouseb == -1 && !stickcontrol) || Data::mnav_a == 1) {
        const PuttRelease release{controlarrow->visible(), aiming, controlarrow->arrowlen_targ, now,
                                  static_cast<double>(stopwatch_aiming)};
        if (PuttFires(release)) {
            const double divisor = PuttForceDivisor(ball.size);
            Ball_Hit(controlarrow->xpower * hitfullpow / divisor, controlarrow->ypower * hitfullpow / divisor);
            GlobalRecord::set("puttcount", GlobalRecord::integer("puttcount") + 1);
        }
        // Runs whether or not the putt fired, so a pull that was too short or too brief is dropped
        // instead of staying on screen.
        Aiming_Cancel();
    }
}

// Launches the ball with forces the caller has already divided for its size; here they are only
// scaled by its.
void Course::Ball_Hit(double xforce, double yforce) {
    ball.rest_after_launch = true;
    Ball_InPlay();
    playSound("putt1", SChan::gen, 1, 0, ball.ballspeakerpan);
    Ext::vib(true);
    resultfade = 0;
    ball.hitball = 0;
    stopwatch_hit = static_cast<std::int32_t>(sessionTime());
    ++ball.stroke;
    // Saved after the increment, so the stored count includes this putt.
    coursesave.set("current_stroke", ball.stroke);
    ball.xforce = xforce * its;
    ball.yforce = yforce * its;
    // The forces are set before these calls, so they run with this putt's values and not the last
    // one's.
    ball.StorePrevious();
    ball.StoreResting(*this);
    ball.StoreHitForces(*this);

    if (!abstractmode) {
        BallParticles(PType::spark, 7, 0.7);
    } else {
        PlayTripSkinSound(ball.balltype, 1, ball.ballspeakerpan);
        if (ball.paintalpha > 0) {
            playSound("Waterhit", SChan::gen, 0.2, 0, ball.ballspeakerpan, 2);
            BallParticles(PType::paintdrop, 8, 0.3);
            PaintMark(ball.paintalpha * 2);
        }
        BallParticles(PType::spark, 7, 0.7);
    }
    RemoveDragNotice();
}

}  // namespace nf
