// The ball's look beyond its place: the skin it wears, the particles and tints of its skin, heat,
// shock and ball mode, the trips' paint it picks up and leaves behind, the candle's flame and the
// propeller's altitude line (the rules are in ball_effects.h).

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/data.h"
#include "core/pmanager.h"
#include "core/set.h"
#include "core/tint.h"
#include "course/ball_effects.h"
#include "course/course.h"
#include "course/course_scene.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/particles.h"
#include "enums/play.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"

namespace nf {

namespace {

// PlanBallEffects, the trips' paint and the candle's flame all take their numbers from this one
// sequence, so an added or dropped draw shifts the ones after it.
double Draw() { return Data::rng().next(); }

}  // namespace

void Course::BallType(int type) {
    ball.balltype = type;
    // The skin's number is also the frame of each colour clip. A clip that isn't found is skipped.
    for (const char* part : {"masked.ball.ballcolour", "masked.ballmo1.ballcolour", "masked.balldrop.ball"}) {
        if (auto* skin = ballobjects->descendantNamed<rt::Clip>(part)) skin->gotoAndStop(type);
    }
    BallGlow(type == BType::goldball);
    // On a trip, putting on any skin but rainbow clears the power that BallFlare turns into a
    // label.
    if (abstractmode && type != BType::rainbow) power = 0;
}

void Course::Ball_Visibility(bool visible) {
    scene::BallVisibility(*ballobjects, ballobscure.get(), visible);
    // Hiding ends here. Showing puts the stored skin back through BallType, with its glow and its
    // power rule, then scatters particles around the ball.
    if (!visible) return;
    BallType(ball.balltype);
    BallParticles(PType::goldglit, 13, 0.1, 3);
}

// Runs in a fixed order: last frame's line and tints are cleared first, then the effects are
// planned from the ball's present state and applied, so nothing carries over by accident.
void Course::Ball_Effects() {
    if (mode == Mode::inmodel || !ballobjects) return;
    // The line's graphics keep what was drawn, so old dashes must go before new ones are added.
    // The flag spares the clearing on frames that drew none.
    if (ball_line_drawn_) {
        ball_line->graphics().clear();
        ball_line_drawn_ = false;
    }
    auto* altitude = ballobjects->descendantNamed("altitude_point");
    if (altitude) altitude->setVisible(false);
    rt::DisplayObject* colours[] = {ballobjects->descendantNamed("masked.ball.ballcolour"),
                                    ballobjects->descendantNamed("masked.ballmo1.ballcolour")};
    // The reset has to come before the red and heat tints below. While a shade is set, the clips
    // keep the tint they have.
    if (ball.shade == 0)
        for (rt::DisplayObject* c : colours)
            if (c) Tint::resetTint(*c);

    if (abstractmode) TripPaint();

    BallEffectInput in;
    in.trips = abstractmode;
    in.skin = ball.balltype;
    in.speed = ball.speed;
    in.size = ball.size;
    in.ballMode = ball.ball_mode;
    in.shockMode = ball.shockmode;
    in.shock = ball.shock;
    in.heat = ball.heat;
    in.dead = mode == Mode::dead;
    in.onRamp = ball.currentramp != nullptr;
    in.frame = sessionFrame;
    const BallEffectFrame fx = PlanBallEffects(in, Draw);

    if (fx.vibration > 0) BallVibrate(fx.vibration);
    // The plan only switches the glow on; switching it off is left to BallType.
    if (fx.glow) BallGlow(true);
    if (fx.rainbowPower) power = 3;
    // A negative value means no tint this frame, while zero is still applied. Red goes on the
    // ball's own colour clip alone, heat on its motion copy too.
    if (fx.redTint >= 0 && colours[0]) Tint::col(*colours[0], 0xFF0000, fx.redTint);
    // A heatOffset of 0.1 gives offsets of 90, 18 and 18.
    if (fx.heatOffset >= 0)
        for (rt::DisplayObject* c : colours)
            if (c) Tint::advanced(*c, 1, 1, 1, 900 * fx.heatOffset, 180 * fx.heatOffset, 180 * fx.heatOffset);
    if (auto* holder = ballobjects->descendantNamed<rt::Container>("masked"))
        for (const EffectPuff& p : fx.puffs)
            PManager::add(*holder, p.type, p.size, {xpball_3D + p.offset.x, ypball_3D + p.offset.y});

    if (ball.ball_mode == BMode::propellor) {
        // A vertical line from the point of the hover height below the ball up to the ball.
        const rt::Point ground{xpball_3D,
                               ModelToFlatCoords(ball.xp, ball.yp, ball.hover_altitude).y + green_yscreen};
        rt::Graphics& line = ball_line->graphics();
        line.lineStyle(1, 0x777777, 0.6, false, rt::Stroke::Cap::Square);
        for (const auto& [from, to] : AltitudeDashes(ground, {xpball_3D, ypball_3D})) {
            line.moveTo(from.x, from.y);
            line.lineTo(to.x, to.y);
        }
        ball_line_drawn_ = true;
        if (altitude) {
            altitude->setPosition(ground.x, ground.y);
            altitude->setVisible(true);
        }
    }
}

void Course::TripPaint() {
    const double speed = ball.speed;
    // Each call makes a fresh draw. The tests before it in a condition short-circuit, so no draw
    // is spent when they fail.
    const auto rate = [speed](double n) { return EffectRate(n, speed, Draw()); };
    auto* paint = animation ? animation->descendantNamed<rt::Container>("paint") : nullptr;
    auto* holder = ballobjects->descendantNamed<rt::Container>("masked");
    if (speed > 0 && ball.lelevation < 5) {
        // Without a gain this frame the paint wears off by distance rolled: at speed 4 it loses
        // 0.02 a frame, so full paint lasts 50 frames.
        if (ball.paintgain == 0) ball.paintgain = -0.005 * speed;
        ball.PaintBall(*this, std::clamp(ball.paintalpha + ball.paintgain, 0.0, 1.0));
        if (ball.paintgain > 0 && speed > 2 && rate(4) && holder)
            PManager::add(*holder, PType::paintdrop, 0.1 + 0.05 * speed, {xpball_3D, ypball_3D}, 0, ball.paintcol);
        if (ball.paintalpha > 0 && !ball.onwater && ball.lelevation < 1 && rate(2) && paint) {
            // The heading in degrees, turned by a fixed 38: a ball moving along positive x gives
            // 38, along positive y 128.
            const double angle = std::atan2(ball.yv, ball.xv) * 180 / std::numbers::pi + 38;
            // The paint clip belongs to the artwork, so the ball's position is scaled by
            // green_zoom here, unlike the drops above that go into the ball's own layer.
            const rt::Point at{xpball_3D * green_zoom, (ypball_3D + 5 * ball.size) * green_zoom};
            // About one mark in twenty is a large one. At speed 4 its size starts at 1.0, against
            // 0.14 for the others.
            if (static_cast<int>(Draw() * 20) == 0)
                PManager::add(*paint, PType::paintmark, 0.6 + 0.1 * speed + Draw() * 0.4, at, angle, ball.paintcol);
            else
                PManager::add(*paint, PType::paintmark, 0.1 + 0.01 * speed + Draw() * 0.3, at, angle, ball.paintcol,
                              1 + 0.5 * speed);
        }
        // A gain counts for one painted frame. One set while the ball is still or too high waits
        // here until the ball next rolls low enough.
        ball.paintgain = 0;
    }
    // Needs no speed, so a resting ball leaves these marks too, on about one frame in three.
    if (courseID == CName::mantle && !ball.currentramp && ball.lelevation < 5 && static_cast<int>(Draw() * 3) == 0 &&
        paint) {
        const double x = xpball_3D + Set::BallShake(2);
        const double y = ypball_3D + 4 * ball.size + Set::BallShake(1);
        PManager::add(*paint, PType::mantle, 0.6, {x * green_zoom, y * green_zoom}, Draw() * 360);
    }
}

void Course::CandleFlame() {
    auto* effect = ballobjects->descendantNamed<rt::Clip>("masked.ball.effect");
    if (!effect || !effect->visible()) return;
    auto* flame = effect->descendantNamed<rt::Clip>("candle.flame");
    if (!flame) return;
    // The frame is held within the clip's own range, whatever the velocity and the draw give.
    flame->gotoAndStop(std::clamp(CandleFlameFrame(ball.xv, ball.yv, Draw()), 1, flame->totalFrames()));
    // Width and height are drawn separately on each call, 0.9 to 1.3 and 0.7 to 1.5, which makes
    // the flame flicker.
    flame->setScaleX(0.9 + Draw() * 0.4);
    flame->setScaleY(0.7 + Draw() * 0.8);
}

}  // namespace nf
