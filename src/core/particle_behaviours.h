#pragma once
// The per-frame behaviours of the particle types that have one, and the tints they share.

#include "core/particle.h"

namespace nf::particle_behaviour {

// Fresh uniform random number in [0, 1) from the game's generator.
double random();
// Tints the particle's sprite toward `colour` at `amount`, keeping its opacity.
void tint(Particle& p, int colour, double amount);

// p in each: age / life.
void fireworkShell(Particle& p);  // takes on its colour as it ages
void ripple(Particle& p);  // wobbles and grows to full size at mid-life, then back to nothing
void collectableStar(Particle& p);  // steps through four colours
void gene(Particle& p);  // five fading twinkles, cycling colours
void goldGlitter(Particle& p);
void silverGlitter(Particle& p);
void powerLoss(Particle& p);  // flashes through colours early in its life
void crumbs(Particle& p);  // bounces on its own floor line
void electric(Particle& p);  // jerks forward along a wandering heading
void sparkle(Particle& p);  // grows to full size at mid-life, then back to nothing
void paintMark(Particle& p);  // full size until late in life or until the ball is holed
void drift(Particle& p);  // a mote that wanders with the main loop's frame counter

}  // namespace nf::particle_behaviour
