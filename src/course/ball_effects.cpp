/*
 * Plans the ball's visual effects for one frame as plain data, leaving it to the caller to apply
 * them. PlanBallEffects runs a Planner over the input: ball skins first, on trips only, then shock
 * or heat, then the ball mode, all filling one BallEffectFrame. Randomness comes solely from the
 * supplied draw function, so the same input and draws give the same answer. Two separate helpers
 * pick a candle flame frame and split a line into dashes.
 */
#include "course/ball_effects.h"

#include <algorithm>
#include <cmath>

#include "enums/collections.h"
#include "enums/particles.h"
#include "enums/play.h"

namespace nf {

// True about once in n / max(0.5, speed / 2) calls, so faster balls shed more. With n = 12, speed
// 4 gives draw × 6, one chance in 6; at speed 1 or less the floor holds it at one in 24. Once
// speed / 2 reaches n, any draw below 1 succeeds.
bool EffectRate(double n, double speed, double draw) {
    return static_cast<int>(draw * n / std::max(0.5, speed * 0.5)) == 0;
}

namespace {

// Builds one frame's answer, drawing every chance and spread in the order the rules read.
class Planner {
public:
    Planner(const BallEffectInput& in, const EffectDraw& draw) : in_(in), draw_(draw) {}

    BallEffectFrame Run() {
        if (in_.trips) {
            TripSkin();
            if (in_.speed > 0) TripSkinMoving();
        }
        ShockAndHeat();
        Mode();
        // Moves the result out, so a Planner serves for one Run.
        return std::move(out_);
    }

private:
    bool Rate(double n) { return EffectRate(n, in_.speed, draw_()); }
    bool OneIn(double n) { return static_cast<int>(draw_() * n) == 0; }
    double Spread(double amount) { return draw_() * 2 * amount - amount; }
    void At(int type, double size, rt::Point offset = {}) { out_.puffs.push_back({type, size, offset}); }
    // Spread in both directions.
    void Around(int type, double size, double amount) {
        // x is drawn in its own statement to fix it as the first draw and y as the second;
        // swapping them would change the result for the same sequence of draws.
        const double x = Spread(amount);
        At(type, size, {x, Spread(amount)});
    }
    // Spread sideways, drifting up by 2 to 6.
    void Rising(int type, double size) {
        const double x = Spread(5);
        At(type, size, {x, -2 - draw_() * 4});
    }

    void TripSkin() {
        switch (in_.skin) {
            case BType::electro:
                out_.vibration = 0.3;
                out_.glow = true;
                At(PType::qray, 0.16 * in_.size);
                break;
            case BType::rainbow: out_.rainbowPower = true; break;
            case BType::crystal:
                if (Rate(12)) Around(PType::sparkle, 0.25, 5);
                break;
            case BType::dung:
            case BType::grumpy:
                if (Rate(5)) Rising(PType::odour, 0.5);
                break;
            default: break;
        }
    }

    void TripSkinMoving() {
        const double s = in_.speed;
        switch (in_.skin) {
            case BType::pink:
                if (Rate(5)) At(PType::noticepop, 0.05 + 0.02 * s);
                break;
            case BType::chromenomirror:
                if (Rate(5)) At(PType::silvglit, 0.05 + 0.02 * s);
                break;
            case BType::goldball:
                if (Rate(5)) At(PType::goldglit, 0.05 + 0.02 * s);
                out_.glow = true;
                break;
            case BType::cheese:
                if (Rate(12)) At(PType::crumbs, 0.25 + 0.015 * s);
                break;
            case BType::dung:
                if (Rate(12)) At(PType::dirt, 0.15 + 0.01 * s);
                break;
            case BType::oceanglobe:
                if (Rate(5)) At(PType::water, 0.1 + 0.03 * s);
                break;
            case BType::electro:
                if (Rate(9)) At(PType::electric, 0.05 + 0.04 * s);
                break;
            case BType::happy:
                if (Rate(12)) At(draw_() < 0.5 ? PType::goldglit : PType::star, 0.15 + 0.02 * s);
                break;
            case BType::rainbow:
                if (Rate(12)) Rising(PType::gene, 0.25);
                break;
            default: break;
        }
    }

    void ShockAndHeat() {
        // Shock wins while heat is below 0.1; otherwise a live ball shows its heat. At shock 3.6
        // the tint is 1 - 0.3 = 0.7 on odd frames and 0.42 on even ones, which makes it flicker;
        // up to 1.08 it stays 0.
        if (in_.shockMode && in_.shock > 0 && in_.heat < 0.1) {
            out_.redTint = std::max(0.0, in_.shock / 3.6 - 0.3) * (in_.frame % 2 == 0 ? 0.6 : 1.0);
        } else if (in_.heat > 0 && !in_.dead) {
            out_.heatOffset = in_.heat;
            // Replaces the vibration that TripSkin may have set for the electro skin.
            out_.vibration = 0.8 * in_.heat;
            // Hotter balls smoke more often: heat 0.25 gives draw × 3, one chance in 3, and from
            // 0.75 up any draw below 1 succeeds.
            if (static_cast<int>(draw_() * (1 - in_.heat) * 4) == 0) Rising(PType::smoke, 0.3);
            if (in_.onRamp && static_cast<int>(draw_() * (1 - in_.heat) * 2) == 0) Rising(PType::steam, 0.5);
        }
    }

    void Mode() {
        if (in_.ballMode == BMode::fireball) {
            if (Rate(5)) At(PType::smoke, 0.6, {Spread(5), -11});
            if (Rate(10)) At(PType::flame, 0.6, {Spread(4), -7});
        } else if (in_.ballMode == BMode::candle) {
            // Unlike the fireball's puffs, the candle's do not depend on speed, so a resting ball
            // smokes at the same rate.
            if (OneIn(20)) At(PType::smoke, 0.3, {Spread(2), -15});
            if (OneIn(40)) At(PType::ember, 0.5, {Spread(2), -15});
        }
    }

    const BallEffectInput& in_;
    const EffectDraw& draw_;
    BallEffectFrame out_;
};

}  // namespace

BallEffectFrame PlanBallEffects(const BallEffectInput& in, const EffectDraw& draw) { return Planner(in, draw).Run(); }

// The cast truncates toward zero, so a resting ball gives 11 for the middle draws, 12 or 13 for
// low ones and 10 for high ones. With xv = 2, yv = 0 and a draw of 0.5 the sum is 6 and the frame
// 5.
int CandleFlameFrame(double xv, double yv, double draw) {
    return 11 - static_cast<int>(3 * xv - 2 * yv + draw * 4 - 2);
}

std::vector<std::pair<rt::Point, rt::Point>> AltitudeDashes(rt::Point from, rt::Point to) {
    constexpr double dash = 2, gap = 2;
    constexpr int most = 31;
    std::vector<std::pair<rt::Point, rt::Point>> dashes;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Equal points give no dashes and would otherwise divide by zero below.
    if (length <= 0) return dashes;
    const double ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
    for (int i = 0; i < most; ++i) {
        const double start = i * (dash + gap);
        if (start >= length) break;
        // The last dash is cut at the end point: a length of 9 gives 0 to 2, 4 to 6 and 8 to 9.
        // With 31 dashes at most, nothing is drawn beyond 122.
        const double end = std::min(length, start + dash);
        dashes.push_back({{from.x + ux * start, from.y + uy * start}, {from.x + ux * end, from.y + uy * end}});
    }
    return dashes;
}

}  // namespace nf
