/*
 * Turns the ball's position into the playhead of a ring of candles and moves a string of balloons.
 * Follow eases one fractional playhead toward the ball, Burn takes it over and runs it on, and the
 * loop's volume and the glow are both worked out from it. The balloons keep no state but the
 * positions of their clips, so Setup has to place them before Release moves them.
 */
#include "coursecode/cloud_city_memorial.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/game_random.h"
#include "enums/play.h"

namespace nf {
namespace {

rt::Clip* balloon(rt::Clip& anim, int b) { return anim.childNamed<rt::Clip>("balloon" + std::to_string(b)); }

void showLook(rt::Clip& anim, int b, int frame) {
    if (rt::Clip* c = balloon(anim, b))
        if (auto* inner = c->childNamed<rt::Clip>("balloon")) inner->gotoAndStop(frame);
}

}  // namespace

// The order of the two tests matters: with both flags set a plain ball becomes a candle and a
// plain ball again in the same call.
int CandleBallMode(int mode, bool firstStageSetUp, bool candlesLit) {
    if (firstStageSetUp && mode == BMode::normal) mode = BMode::candle;
    if (candlesLit && mode == BMode::candle) mode = BMode::normal;
    return mode;
}

int CandleRing::TargetFrame(double x, double y) {
    // The angle is measured from the +y axis: a ball at (-63, 215) gives 0 and frame 45, one at
    // (37, 115) gives 90 and frame 315.
    const double a = std::atan2(x + 63, y - 115) * 180 / std::numbers::pi;
    return static_cast<int>(405 - a) % 360;  // 405 - a lies in [225, 585]
}

void CandleRing::Follow(rt::Clip& ring, double x, double y) {
    if (!started_) {
        started_ = true;
        frm_ = ring.currentFrame();
        mult_ = 0;
    }
    mult_ = std::min(1.0, mult_ + 0.001);
    // The fraction is kept in frm_ because the clip is sent to whole frames only. The first step
    // from frame 1 toward 315 is just 0.314, which would be lost if the playhead were read back
    // from the clip.
    frm_ += (TargetFrame(x, y) - frm_) * mult_;
    ring.gotoAndStop(static_cast<int>(frm_));
}

void CandleRing::Burn(rt::Clip& ring, bool jump) {
    if (jump) frm_ = 1000;
    started_ = lit_ = true;
    frm_ += 0.9;
    ring.gotoAndStop(static_cast<int>(frm_));
}

double CandleRing::LoopVolume() const { return std::min(0.2, 0.1 + frm_ * 0.0005); }

double CandleRing::LitAlpha(double draw) const {
    return lit_ ? 1 - draw * 0.06 : std::min(1.0, frm_ * 0.003 - draw * 0.06);
}

void MemorialBalloons::Setup(rt::Clip& anim, GameRandom& random) {
    for (int b = 1; b <= kBalloons; ++b) {
        rt::Clip* c = balloon(anim, b);
        if (!c) continue;
        c->setX(0);
        c->setY(100);
        c->gotoAndPlay(std::max(1, static_cast<int>(random.next() * 70)));
        // The looks come in pairs, odd tethered and even released: balloon 3 uses frames 5 and 6.
        showLook(anim, b, 2 * b - 1);
    }
}

void MemorialBalloons::Flown(rt::Clip& anim) {
    for (int b = 1; b <= kBalloons; ++b) showLook(anim, b, 2 * b);
}

bool MemorialBalloons::Release(rt::Clip& anim, int holeStage) {
    if (holeStage < 3 || !balloon(anim, 1)) return false;
    rt::Clip* previous = nullptr;
    for (int b = 1; b <= kBalloons; ++b) {
        rt::Clip* c = balloon(anim, b);
        if (!c) continue;
        if (c->y() < -310) c->setX(c->x() + 0.4);
        if (b == 1)
            c->setY(c->y() - 0.9);
        else if (previous)
            c->setY(previous->y() + 150);
        previous = c;
    }
    // With all eight present the last hangs 7 * 150 = 1050 below the first, so it passes -50 once
    // the first is above -1100, which takes 1334 frames from y = 100.
    const rt::Clip* last = balloon(anim, kBalloons);
    return holeStage < 6 && last && last->y() < -50;
}

}  // namespace nf
