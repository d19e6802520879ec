/*
 * Turns a drag or a stick deflection into the shot's power and draws the aiming arrow for it.
 * Update does the frame's work in order: it measures the pull, derives xpower, ypower and the
 * target length, eases the shown length and angle, then calls Draw for both arrow clips and
 * PlaceMarkers for the path ahead. The shot uses the target values at once, while the drawing
 * trails behind them. Much of the artwork is looked up by name, and a part that is not found is
 * skipped.
 */
#include "course/control_arrow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/get.h"
#include "core/global_record.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "core/tint.h"
#include "course/course_scene.h"
#include "enums/platform.h"
#include "physics/ball_manager.h"

namespace nf {

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

// Whole degrees, halves upward.
double RoundDegrees(double degrees) { return std::floor(degrees + 0.5); }

rt::DisplayObject* Part(const std::shared_ptr<rt::Clip>& arrow, std::string_view path) {
    return arrow ? arrow->descendantNamed(path) : nullptr;
}

}  // namespace

ControlArrow::ControlArrow() {
    setName("controlarrow");
    ballstencil = scene::MakeClip("BallStencil");
    ballstencil->setName("ballstencil");
    ballstencil->setVisible(false);
    addChild(ballstencil);
    // Added before arrow01 so that it lies beneath it; Draw also sets it 3 units lower.
    arrow02 = scene::MakeClip("Arrow");
    arrow02->setName("arrow02");
    addChild(arrow02);
    arrow01 = scene::MakeClip("Arrow");
    arrow01->setName("arrow01");
    addChild(arrow01);

    Tint::col(*arrow02, 0x334444, 1);
    for (const char* hidden : {"finetune", "Atip.Afull", "Atip.excessline"}) {
        if (auto* part = Part(arrow02, hidden)) part->setVisible(false);
    }
    if (auto* ring = Part(arrow01, "finetune")) {
        ring->setField("sctarg", 2.1);
        ring->setAlpha(0);
        ring->setField("alphatarg", 0.0);
    }
    if (auto* line = Part(arrow01, "Atip.excessline")) line->setScaleX(0.6);
    if (auto* full = Part(arrow01, "Atip.Afull")) {
        full->setScaleX(1.5);
        // The same height scale that Draw gives the stick at a length of 100.
        full->setScaleY((100 - 17) * 0.01);
        full->setAlpha(0.75);
    }
    if (ShellState::platform == Platforms::iPad) dragpointsize = 0.5;
}

void ControlArrow::SkinUpdate() {
    // Clip frames count from 1, so setting 0 picks the first one.
    if (auto* hue = dynamic_cast<rt::Clip*>(Part(arrow01, "Atip.Astick.Astickhue")))
        hue->gotoAndStop(GlobalRecord::integer("arrowskin_new") + 1);
}

// Stores the ring's scale and alpha goals as fields; the tweens near the end of Update run while
// the ring is visible.
void ControlArrow::FinetuneMode(double factor, bool visible) {
    auto* ring = Part(arrow01, "finetune");
    if (!ring) return;
    Set::PosToTarget(*ring);
    ring->setField("sctarg", factor * 2.12);
    ring->setField("alphatarg", 0.6);
    ring->setVisible(visible);
}

void ControlArrow::Update(const ArrowContext& course, double xd, double yd, double yscale, const BallManager& ball,
                          double mangcos, double mangsin, double fingerbuffer) {
    // Comes to 1 for a ball of size 1 at green_zoom 2.
    const double ballAdjust = ball.size * course.green_zoom / 2;

    // Lengths: the vertical part counts more, since the green is squashed on screen.
    const double squashed = std::sqrt(xd * xd + yd * yd / yscale);
    const double plain = std::sqrt(xd * xd + yd * yd);
    dispull_squash = squashed;
    // Screen length per squashed length: a straight vertical pull of 100 at yscale 0.5 measures
    // 141.4 squashed, so the ratio is about 0.71. The test avoids dividing by zero when there is
    // no pull.
    ratio = squashed > 0 ? plain / squashed : 1;
    finDistMin = static_cast<std::int32_t>(ballAdjust * 5 * ratio + fingerbuffer);

    // The dead zone around the ball. A pull inside it (a zero pull included) is flat: no direction.
    double fx = 0, fy = 0;
    if (squashed > finDistMin) {
        // Takes the dead zone off along the pull, so the arrow grows from zero at the zone's rim
        // instead of jumping to the full pull.
        fx = xd - xd / squashed * finDistMin;
        fy = yd - yd / squashed * finDistMin;
    }
    // Undoes the green's squash and turns y upward: 50 down the screen at yscale 0.5 becomes -100.
    double gx = fx, gy = fy / -yscale;

    // The stick replaces the drag's gx and gy, but fx and fy stay as they are and still turn the
    // drag point's tip below.
    if (course.stickcontrol) {
        gx = course.finethumb_x * 115 * course.stickinvert;
        gy = course.finethumb_y * -115 * course.stickinvert;
        if (auto* ring = Part(arrow01, "finetune")) {
            // At count 1 the ring gets its goals and is shown; at 0 it is sent back to the centre
            // and faded out. Higher counts are refreshed further down, just before the tweens.
            if (course.finetuneCounter == 1) {
                ring->setField("xptarg", course.finetune_clampx * (1 - course.finemult) * 105 + course.stickx * 2);
                ring->setField("yptarg", course.finetune_clampy * (1 - course.finemult) * 105 + course.sticky * 2);
                FinetuneMode(course.finemult, true);
            } else if (course.finetuneCounter == 0) {
                ring->setField("xptarg", 0.0);
                ring->setField("yptarg", 0.0);
                ring->setField("sctarg", 2.1);
                ring->setField("alphatarg", 0.0);
            }
        }
        // The stick's dead zone edge maps just above the shortest arrow that counts.
        const double g = std::sqrt(gx * gx + gy * gy);
        const double edge = stickdeadzone * 100;
        if (g < edge) {
            gx = gy = 0;
        } else {
            // Stretches what is left of the travel so that a reading of 100 still comes out as
            // 100.
            const double length = (g - (edge - minlength)) / (1 - (stickdeadzone - minlength * 0.01));
            gx = gx / g * length;
            gy = gy / g * length;
        }
    }
    const double ground = std::sqrt(gx * gx + gy * gy);
    // Keeps the length before the cap, which the excess line needs at the end.
    dis_3D = ground;

    // The shot, in model space and reversed.
    double sx = -gx * mangcos - gy * mangsin;
    // With mangcos 1 and mangsin 0 the shot is (-gx, gy). Since gy was already flipped, both axes
    // run against the pull.
    double sy = -gx * mangsin + gy * mangcos;
    // Caps the strength and keeps the direction; both parts must shrink by the same factor.
    if (ground > maxlength) {
        sx = sx / ground * maxlength;
        sy = sy / ground * maxlength;
        arrowlen_targ = maxlength;
    } else {
        arrowlen_targ = ground;
    }
    // A length of 50 is a power of 0.5.
    xpower = sx / 100;
    ypower = sy / 100;

    // Easing toward the target, turning through the smaller angle.
    arrowlen += (arrowlen_targ - arrowlen) * 0.4;
    // With gx as the first argument, 0 degrees is a pull straight up the screen and 90 a pull to
    // the right.
    arot_targ = RoundDegrees(std::atan2(gx, gy) * kDegrees);
    // From 170 to -170 the plain difference is 340, so the target is taken as 190 and the arrow
    // turns 10 degrees to 180 instead of swinging back through 0.
    if (std::abs(arot_targ - arot) < 180)
        arot += (arot_targ - arot) * 0.5;
    else if (arot_targ < arot)
        arot = Get::wrapvalue180(arot + (arot_targ + 360 - arot) * 0.5);
    else
        arot = Get::wrapvalue180(arot + (arot_targ - 360 - arot) * 0.5);

    Draw(*arrow01, 0, yscale, ballAdjust, course.arrowbehind);
    Draw(*arrow02, 3, yscale, ballAdjust, course.arrowbehind);

    if (course.dragpoint) {
        if (auto tip = course.dragpoint->childByName("tip")) {
            tip->setVisible(arrowlen_targ > 0);
            if (arrowlen_targ > 0) tip->setRotation(RoundDegrees(std::atan2(fy, fx) * kDegrees) + 90);
        }
        course.dragpoint->setScale((arrowlen_targ * 0.005 + 0.75) * dragpointsize);
    }

    if (auto* ring = Part(arrow01, "finetune"); ring && ring->visible()) {
        if (course.finetuneCounter > 0) {
            ring->setField("xptarg", course.finetune_clampx * (1 - course.finemult) * 105 + course.stickx * 2);
            ring->setField("yptarg", course.finetune_clampy * (1 - course.finemult) * 105 + course.sticky * 2);
        }
        Set::TweenMov(*ring, 0.5);
        Set::TweenAlpha(*ring, 0.09);
    }

    // The ball covers an arrow that reaches up the screen behind it.
    masked = (-90 < arot && arot < 90) == course.arrowbehind;
    // Draw puts the head on the pulled side when arrowbehind is set and on the opposite side
    // otherwise, so the half turn that reaches up the screen swaps with it. The other half must
    // clear the mask, or the one from an earlier frame would stay.
    if (masked) {
        ballstencil->setPosition(0.05 * ball.size, 0.065 * ball.size);
        ballstencil->setScale(ballAdjust / 3);
        setMask(ballstencil);
    } else {
        setMask(nullptr);
    }

    PlaceMarkers(course, ball);

    if (auto* line = Part(arrow01, "Atip.excessline")) {
        const auto* stick = Part(arrow01, "Atip.Astick");
        if (dis_3D > maxlength) {
            const double excess = dis_3D - maxlength;
            // 40 past the maximum gives 0.6 * 0.3 = 0.18, fainter the further the pull goes.
            line->setAlpha((100 - excess) * 0.01 * 0.3);
            // Uses the stick's y that Draw set this frame, so this has to come after it.
            line->setY((stick ? stick->y() : 0) - (100 + excess * 0.5 - 17));
            line->setVisible(true);
        } else {
            line->setVisible(false);
        }
    }
}

void ControlArrow::Draw(rt::Clip& arrow, double offsety, double yscale, double ballAdjust, bool arrowbehind) {
    arrow.setY(offsety);
    arrow.setScaleY(yscale);
    auto* tip = arrow.descendantNamed("Atip");
    if (!tip) return;
    tip->setRotation(arot);
    // Tests the target length, not the eased one, so the arrow vanishes as soon as the pull is too
    // short.
    tip->setVisible(arrowlen_targ > minlength);
    // With ballAdjust 1 and a length of 40 the head sits at 47, or at -7 when arrowbehind is set.
    const double head = arrowbehind ? -(ballAdjust * 5) - 2 : ballAdjust * 5 + 2 + arrowlen;
    // Full size from a length of 20. The stick shows only from there, which also keeps its height
    // scale, (arrowlen - 17) * 0.01, above zero.
    const double grow = std::min(1.0, arrowlen * 0.05);
    if (auto* point = arrow.descendantNamed("Atip.Apoint")) {
        point->setY(head);
        point->setScaleY(grow);
        point->setScaleX(std::max(1.0, (arrowlen * 144 / 100 + 50) * 0.01) * grow);
    }
    if (auto* stick = arrow.descendantNamed<rt::Clip>("Atip.Astick")) {
        stick->setVisible(grow == 1);
        stick->setY(head - 13);
        stick->setScaleY((arrowlen - 17) * 0.01);
        stick->setScaleX((arrowlen * 264 / 100 + 10) * 0.01);
        // A target length of 60 shows frame 100; lengths near or below 20 are held at frame 1.
        stick->gotoAndStop(std::max(1, static_cast<int>(200.0 / (100 - 20) * (arrowlen_targ - 20))));
        if (auto* full = arrow.descendantNamed("Atip.Afull")) full->setY(stick->y());
    }
}

void ControlArrow::PlaceMarkers(const ArrowContext& course, const BallManager& ball) {
    const bool shown = arrowlen_targ > minlength && course.arrowbehind;
    // Phase of the markers' pulse; it runs faster for a longer arrow and goes on while they are
    // hidden.
    increase += (1 + arrowlen_targ * 0.01) / 3;
    // Spacing in model units. Along one axis, a power of 0.5 at length 50 gives (0.2 + 0.5) * 12 =
    // 8.4; the 0.2 part keeps weak shots' markers apart. Without a length there is no direction to
    // divide out.
    const double mx = arrowlen_targ > 0 ? (xpower / arrowlen_targ * 20 + xpower) * 12 : 0;
    const double my = arrowlen_targ > 0 ? (ypower / arrowlen_targ * 20 + ypower) * 12 : 0;
    for (std::size_t a = 0; a < course.markers.size(); ++a) {
        rt::Clip* marker = course.markers[a].get();
        if (!marker) continue;
        marker->setVisible(shown);
        // Visibility is already set, so without a pull the markers are hidden and keep their old
        // fields.
        if (arrowlen_targ <= 0) continue;
        const double step = static_cast<double>(a + 1);
        marker->setField("xp", ball.xp + mx * step);
        marker->setField("yp", ball.yp + my * step);
        marker->setField("zp", ball.zp);
        marker->setField("hit", false);
        marker->setField("highest", -1000.0);
        marker->setField("endelev", ball.cfloor * 100.0);
        // Each marker trails the one before by one radian, so the swelling from 0.25 to 0.35
        // travels away from the ball.
        marker->setScale(0.25 + std::max(0.0, std::cos(increase - static_cast<double>(a)) * 0.1));
    }
}

}  // namespace nf
