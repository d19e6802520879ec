/*
 * Changes a live particle's scale, tint, heading or velocity once per frame, mostly from its age
 * as a fraction of its life. The functions keep no state of their own: phases and headings live in
 * the particle, and launching must have set a life above zero.
 */
#include "core/particle_behaviours.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/data.h"
#include "core/pmanager.h"
#include "core/shell_state.h"
#include "core/tint.h"
#include "runtime/scene/clip.h"

namespace nf::particle_behaviour {

namespace {

constexpr double kRadians = std::numbers::pi / 180;

// Also stores the fraction in the particle. The life is a double, so the division keeps its
// fraction.
double Age(Particle& p) {
    p.perc = p.iterationsAlive / p.maxIterationsAlive;
    return p.perc;
}

// 0 at birth and death, 1 at mid-life.
double MidLifePeak(double perc) { return 1 - std::abs(2 * perc - 1); }

// The first colour below 0.2, the second below 0.4, the third below 0.6, then the fourth.
int FourStep(const std::array<int, 4>& colours, double phase) {
    if (phase < 0.2) return colours[0];
    if (phase < 0.4) return colours[1];
    if (phase < 0.6) return colours[2];
    return colours[3];
}

void Twinkle(Particle& p, const std::array<int, 4>& colours) {
    const double perc = Age(p);
    // Five sawtooth pulses under a falling envelope: at 0.3 of life the pulse is at 0.5 and the
    // envelope at 0.7, giving 0.35.
    p.scoffset = (1 - std::fmod(5 * perc, 1.0)) * (1 - perc);
    p.evolve += 0.06;
    tint(p, FourStep(colours, std::fmod(p.evolve, 1.0)), 1);
}

}  // namespace

double random() { return Data::rng().next(); }

void tint(Particle& p, int colour, double amount) { Tint::col(*p.sprite, colour, amount); }

void fireworkShell(Particle& p) { tint(p, p.col, Age(p)); }

void ripple(Particle& p) {
    const double perc = Age(p);
    p.xpoffset = std::sin(p.iterationsAlive * 0.2) * 3;
    p.scoffset = MidLifePeak(perc);
}

void collectableStar(Particle& p) { tint(p, FourStep({0xFF8844, 0xFFFF55, 0x00FF55, 0x00BBFF}, Age(p)), 1); }

void gene(Particle& p) { Twinkle(p, {0xFF8844, 0xFFFF55, 0x00FF55, 0x00BBFF}); }

void goldGlitter(Particle& p) { Twinkle(p, {0xFFFFFF, 0xFFFF00, 0xFF8800, 0x994400}); }

void silverGlitter(Particle& p) { Twinkle(p, {0xFFFFFF, 0xCCCCCC, 0x999999, 0x666666}); }

void powerLoss(Particle& p) {
    const double perc = Age(p);
    // With the 50-frame life from the launch, the colour changes at ages 2, 4 and 10.
    const int colour = perc < 0.04 ? 0xFFFF55 : perc < 0.08 ? 0x00EE66 : perc < 0.2 ? 0x88BBEE : 0xAABBAA;
    tint(p, colour, 1);
}

void crumbs(Particle& p) {
    // The velocity test keeps a crumb that is already rising from being bounced again. A fall of 5
    // becomes a rise of 3.
    if (p.yp > p.floor && p.vel.y >= 0) {
        p.vel.x *= 0.6;
        p.vel.y = -std::abs(p.vel.y * 0.6);
        p.yp = std::min(p.floor, p.yp);
    }
}

void electric(Particle& p) {
    p.rangle = p.sprite->rotation() * kRadians;
    // The step uses the old heading; the turn of up to 50 degrees either way shows in the next
    // step.
    p.xp += 7 * std::cos(p.rangle);
    p.yp += 7 * std::sin(p.rangle);
    p.sprite->setRotation(p.sprite->rotation() + random() * 100 - 50);
    p.scoffset = 0.3 + random() * 0.7;
}

void sparkle(Particle& p) { p.scoffset = MidLifePeak(Age(p)); }

void paintMark(Particle& p) {
    // With a life of 300 frames the mark starts to shrink after frame 270.
    if (p.iterationsAlive > 0.9 * p.maxIterationsAlive || PManager::force_expire) p.shrink = 0.95;
}

void drift(Particle& p) {
    p.scoffset = MidLifePeak(Age(p));
    const double f = ShellState::inc + p.incoffset;
    // The two cosines together swing the heading by at most 60 degrees around roffset, and
    // incoffset puts the motes out of step.
    const double heading = p.roffset + (std::cos(f * 0.15) + std::cos(f * 0.05)) * 30;
    p.sprite->setRotation(heading);
    p.vel = {10 * std::cos(heading * kRadians), 10 * std::sin(heading * kRadians)};
}

}  // namespace nf::particle_behaviour
