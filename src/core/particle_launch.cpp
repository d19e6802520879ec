// What each particle type changes of the common launch values, in PType order.

#include <cmath>
#include <numbers>

#include "core/particle_behaviours.h"
#include "core/pmanager.h"
#include "runtime/scene/clip.h"

namespace nf {

namespace {

using namespace particle_behaviour;

constexpr double kRadians = std::numbers::pi / 180;

// Takes radians and measures from the right, whereas FromDown takes degrees.
rt::Point Along(double length, double radians) { return {length * std::cos(radians), length * std::sin(radians)}; }
// (sin, cos) rather than (cos, sin): these types measure their heading from straight down.
rt::Point FromDown(double length, double degrees) {
    // Heading 0 gives (0, length), straight down the screen, and 90 gives (length, 0), to the
    // right.
    return {length * std::sin(degrees * kRadians), length * std::cos(degrees * kRadians)};
}

void Rotate(Particle& p, double degrees) { p.sprite->setRotation(degrees); }
double Rotation(const Particle& p) { return p.sprite->rotation(); }

// Moves the particle ahead at launch, so it first appears away from its source. The velocity must
// be set before this is called.
void MoveByVelocity(Particle& p, double times) {
    p.xp += p.vel.x * times;
    p.yp += p.vel.y * times;
}

// Leaves the velocity alone, so a type that needs its own sets it separately.
void StillAir(Particle& p) {
    p.gravity = 0;
    p.friction = 0;
    p.fidget = 0;
}

// Water and its look-alikes: thrown backward along the heading.
void Splash(Particle& p) {
    p.maxIterationsAlive = 14;
    p.gravity = 0.7;
    p.friction = 0.02;
    p.fidget = 0;
    // The speed lies between -8 and -4, and its sign reverses the heading: a sprite at rotation 0
    // is thrown up the screen. The rotation is read from the sprite, so it has to be set before
    // the launch.
    const double speed = -4 - random() * 4;
    p.vel = FromDown(speed, Rotation(p));
}

// Crumbs, dirt and shrapnel: a small tilt and a throw into the lower half-turn.
void Debris(Particle& p, double life) {
    p.maxIterationsAlive = life;
    p.gravity = 0.7;
    p.friction = 0.01;
    p.fidget = 0;
    Rotate(p, random() * 30 - 15);
    // Between 90 and 270 degrees the cosine is negative, so the throw runs from sideways to
    // straight up the screen. At 180 degrees and v = 2 the velocity is 3.6 upward; gravity then
    // pulls the piece back down.
    const double d = (90 + random() * 180) * kRadians;
    const double v = 2 + random() * 3;
    p.vel = {std::sin(d) * v * 0.7, std::cos(d) * v * 1.8};
    MoveByVelocity(p, 1);
}

void Gene(Particle& p, double fidget, ParticleFunc behaviour) {
    p.maxIterationsAlive = 50;
    p.fidget = fidget;
    // Negative gravity makes the particle rise faster and faster.
    p.gravity = -0.2 - random() * 0.3;
    p.vel.x = random() * 6 - 3;
    p.vel.y = -3 - random() * 5;
    // A random starting phase keeps particles launched together from changing colour in step. Only
    // behaviours that read evolve are affected.
    p.evolve = random() * 0.4;
    tint(p, 0xFFFFFF, 1);
    p.Func = behaviour;
}

void Glitter(Particle& p, ParticleFunc behaviour) {
    p.maxIterationsAlive = 40;
    p.fidget = 2;
    p.gravity = -0.2 - random() * 0.3;
    const double heading = random() * 360;
    p.vel = FromDown(6, heading);
    // Starts each glitter 6 units from the source in a random direction, so a burst opens as a
    // ring.
    MoveByVelocity(p, 1);
    p.evolve = random() * 0.4;
    p.Func = behaviour;
}

void Drip(Particle& p, double life, double shrink, double tintAmount) {
    p.gravity = 0.8;
    Rotate(p, 0);
    p.maxIterationsAlive = life;
    // The factor builds up over the life: 0.985 over 30 frames leaves about 0.64 of the size, and
    // 0.99 over 60 frames about 0.55.
    p.shrink = shrink;
    p.fidget = 0;
    p.friction = 0.01;
    p.sprite->setAlpha(0.6);
    // tintAmount is the upper limit; the actual amount is drawn anew for each drip.
    tint(p, 0xFFFFFF, random() * tintAmount);
}

}  // namespace

// Overrides only what a type needs, so whatever a case does not assign keeps the value the
// particle already holds; type, position, colour and common values must be set beforehand. The
// angle is read by colstar, wind and paintmark, and markscale by paintmark alone.
void PManager::Launch(Particle& p, double angle, double markscale) {
    switch (p.type) {
        case PType::smoke: tint(p, 0x000000, random() * 0.3); break;
        case PType::flame:
            p.maxIterationsAlive = 15;
            p.friction = 0.01;
            break;
        case PType::driparchive:
            Drip(p, 60, 0.99, 0.5);
            // Archive drips above the art's top edge stay hidden all their life.
            if (p.yp < -50) {
                p.sprite->setVisible(false);
                p.iterationsAlive = 1;
            }
            break;
        case PType::drip: Drip(p, 30, 0.985, 0.6); break;
        case PType::star:
            p.maxIterationsAlive = 60;
            p.vel.y = -3 - random() * 7;
            tint(p, 0xFFFFFF, 0.5 + random() * 0.5);
            break;
        case PType::ember:
            p.maxIterationsAlive = 30;
            p.friction = 0.01;
            break;
        case PType::leaf:
            p.maxIterationsAlive = 30;
            // A quarter of the speed is lost each frame, so the strong first throw is down to
            // about a third after four frames.
            p.friction = 0.25;
            p.fidget = 0.2;
            Rotate(p, random() * 360);
            p.rot = random() * 6 - 3;
            p.vel.x = random() * 22 - 11;
            p.vel.y = -2 - random() * 10;
            tint(p, 0xFFFF55, random() * 0.7);
            break;
        case PType::spark:
            p.maxIterationsAlive = 28;
            p.gravity = 0;
            p.friction = 0.25;
            p.fidget = 0.1;
            Rotate(p, random() * 720);
            // The read-back degrees taken as radians: sparks scatter all round.
            p.vel = Along(7, Rotation(p));
            tint(p, 0xFFFFFF, random() * 0.7);
            break;
        case PType::qray:
            p.maxIterationsAlive = 4;
            p.gravity = 0;
            p.friction = 0.1;
            p.fidget = 0;
            Rotate(p, random() * 720);
            // Here the degrees are converted, so the ray flies along the direction its sprite is
            // turned to.
            p.vel = Along(15, Rotation(p) * kRadians);
            // At scale 1 the ray starts 30 units out from its source.
            MoveByVelocity(p, 2 * p.sc);
            tint(p, 0x77FFFF, random() * 0.7);
            break;
        case PType::qtrans:
            p.maxIterationsAlive = 36;
            p.gravity = -0.9;
            p.friction = 0;
            p.fidget = 0;
            // Starts downward and is pulled back by the negative gravity: a starting speed of 9 is
            // used up after 10 frames, and the particle then rises.
            p.vel = {0, random() * 18};
            Rotate(p, 0);
            tint(p, 0xFF0000, random() * 0.6);
            break;
        case PType::qglitter:
            p.maxIterationsAlive = 30;
            p.gravity = 0;
            p.friction = 0.06;
            p.fidget = 0.1;
            // Starts 50 to 250 units above the given point and falls toward it.
            p.yp -= 50 + random() * 200;
            p.vel = {0, 8 + random() * 4};
            Rotate(p, random() * 360);
            tint(p, 0xFFFFFF, random() * 0.9);
            break;
        case PType::qspag:
            p.maxIterationsAlive = 25;
            p.gravity = 0;
            p.friction = 0.06;
            p.fidget = 0;
            // Spreads the starting points over a square of 100 units centred on the source.
            p.xp += random() * 100 - 50;
            p.yp += random() * 100 - 50;
            p.vel.x = random() * 4 - 2;
            p.vel.y = random() * 4 - 2;
            Rotate(p, random() * 360);
            // A full turn takes 12 frames, so each one spins about twice in its life.
            p.rot = 30;
            tint(p, 0x55AAFF, random() * 0.7);
            break;
        case PType::qstar:
            p.maxIterationsAlive = 30;
            StillAir(p);
            p.vel.y = -2;
            Rotate(p, 0);
            tint(p, 0x44AAFF, random() * 0.6);
            break;
        case PType::cgate:
            p.maxIterationsAlive = 30;
            StillAir(p);
            p.vel.y = random() * 16 - 8;
            Rotate(p, 0);
            // Mirrors about half of them, so that a group does not look uniform.
            if (random() < 0.5) p.flip = -1;
            tint(p, 0xFFDD88, random() * 0.8);
            break;
        case PType::fworkspark: {
            p.maxIterationsAlive = 12;
            p.gravity = 0;
            p.friction = 0.1;
            p.fidget = 0.1;
            const double speed = 8 + random() * 16;
            // Adding 90 degrees sends the spark along the sprite's own downward axis: rotation 0
            // goes down the screen and rotation 90 goes left.
            p.vel = Along(speed, (Rotation(p) + 90) * kRadians);
            tint(p, 0xFFFFFF, random() * 0.9);
            break;
        }
        case PType::atomspec:
            p.maxIterationsAlive = 8;
            // Eight frames at 0.9 leave about 0.43 of the starting size.
            p.shrink = 0.9;
            Rotate(p, random() * 360);
            tint(p, 0xFFFFFF, random() * 0.9);
            break;
        case PType::fworkexp:
            p.maxIterationsAlive = 13;
            p.gravity = 0.3;
            p.friction = 0.1;
            // FromDown turns the other way from the spark case: rotation 90 sends this one to the
            // right.
            p.vel = FromDown(12, Rotation(p));
            // The behaviour tints toward the launch colour as the shell ages, so col has to be set
            // before the launch.
            p.Func = fireworkShell;
            break;
        case PType::water:
            Splash(p);
            tint(p, 0x93FFFB, random());
            break;
        case PType::chipping: {
            p.maxIterationsAlive = 10;
            p.gravity = 0.5;
            p.friction = 0.02;
            Rotate(p, random() * 360);
            const double speed = 2 + random() * 3;
            // The same half-turn as Debris, from sideways to straight up, but with equal weight on
            // both axes.
            p.vel = FromDown(speed, 90 + random() * 180);
            tint(p, 0xFFFFCC, random());
            break;
        }
        case PType::airbub:
            p.maxIterationsAlive = 60;
            p.friction = 0;
            // Friction and gravity are cleared one by one instead of through StillAir, which would
            // also remove the sideways jitter.
            p.gravity = 0;
            p.vel.y = -3;
            Rotate(p, 0);
            tint(p, 0xFFFFFF, random() * 0.7);
            break;
        case PType::ripple:
            p.maxIterationsAlive = 60;
            StillAir(p);
            Rotate(p, 0);
            p.vel.y = 0;
            // Matches the size the behaviour gives at age 0, so the ripple grows from nothing
            // rather than starting at full size.
            p.scoffset = 0;
            tint(p, 0xFFFFFF, random());
            p.Func = ripple;
            break;
        case PType::noticepop:
            p.maxIterationsAlive = 28;
            p.friction = 0.15;
            p.fidget = 0.1;
            Rotate(p, random() * 720);
            p.vel = Along(9, Rotation(p));  // degrees taken as radians, as for sparks
            break;
        case PType::colstar:
            p.maxIterationsAlive = 24;
            p.gravity = 0;
            p.friction = 0.05;
            p.fidget = 0;
            p.vel = FromDown(2.5, angle);
            // Puts the star 10 units from the source along its angle, so stars launched at
            // different angles begin on a circle.
            MoveByVelocity(p, 4);
            tint(p, 0xFFFF99, 1);
            p.Func = collectableStar;
            break;
        case PType::gene: Gene(p, 1.5, gene); break;
        case PType::powerloss: Gene(p, 2, powerLoss); break;
        case PType::wind:
            p.maxIterationsAlive = 40;
            StillAir(p);
            // The vertical part is flattened to 0.48: angle 90 gives (6, 0), while angle 0 gives
            // only (0, 2.88).
            p.vel = {6 * std::sin(angle * kRadians), 6 * std::cos(angle * kRadians) * 0.48};
            p.scoffset = 0.5;
            tint(p, 0xFFFFFF, 1);
            break;
        case PType::steam:
            tint(p, 0xFFFFDD, 0.7 + random() * 0.3);
            // Opacity falls between 0.5 and 0.8; odour below uses the same scheme at 0.15 to 0.3.
            // Both keep the common motion and life.
            p.sprite->setAlpha(0.5 + random() * 0.3);
            break;
        case PType::odour:
            tint(p, 0xBBFF99, 0.7 + random() * 0.3);
            p.sprite->setAlpha(0.15 + random() * 0.15);
            break;
        case PType::goldglit: Glitter(p, goldGlitter); break;
        case PType::silvglit: Glitter(p, silverGlitter); break;
        case PType::crumbs:
        case PType::dirt:
            Debris(p, 80);
            // Has to follow Debris, which has already moved yp. From a height of 100 the floor
            // lies between 95 and 115, so crumbs from one burst settle at different depths.
            p.floor = p.yp + random() * 20 - 5;
            p.Func = crumbs;
            break;
        case PType::electric:
            // The life may be fractional, anywhere from 7 up to 14 frames.
            p.maxIterationsAlive = 7 + random() * 7;
            StillAir(p);
            Rotate(p, random() * 360);
            tint(p, 0xFFFFFF, random());
            p.Func = electric;
            break;
        case PType::champagne:
            Splash(p);
            tint(p, 0xFFDD88, random());
            break;
        // Gets no floor and no behaviour, so unlike crumbs it falls without bouncing.
        case PType::shrap: Debris(p, 50); break;
        case PType::sparkle:
            p.maxIterationsAlive = 30;
            p.gravity = 0;
            p.fidget = 0;
            Rotate(p, 0);
            // With no velocity, gravity or jitter the sparkle stays in place, and only its size
            // changes.
            p.vel = {0, 0};
            p.Func = sparkle;
            break;
        case PType::iceshaving: {
            p.maxIterationsAlive = 13;
            p.gravity = 0.5;
            p.friction = 0.02;
            Rotate(p, random() * 60 - 30);
            const double d = (90 + random() * 180) * kRadians;
            const double v = 4 + random() * 7;
            // Dividing the vertical part by 4 gives a wide, flat spray: v = 8 moves 8 sideways at
            // 90 degrees but only 2 upward at 180.
            p.vel = {std::sin(d) * v, std::cos(d) * v / 4};
            tint(p, 0xFFFFFF, random());
            break;
        }
        case PType::inflate: {
            p.maxIterationsAlive = 7 + random() * 12;
            p.shrink = 0.9;
            p.gravity = 0.5;
            p.friction = 0.2;
            Rotate(p, random() * 180);
            const double speed = 30 + random() * 7;
            // The high starting speed of 30 to 37 is cut by a fifth each frame, so the piece
            // bursts out and then slows sharply.
            p.vel = FromDown(speed, 90 + random() * 180);
            p.scoffset = 0.1 + random() * 0.9;
            tint(p, 0xFFFF99, random() * 0.7);
            break;
        }
        case PType::paintdrop:
            Splash(p);
            // Must come after Splash, which sets 0.7.
            p.gravity = 0.5;  // paint is thrown like water but falls slower
            tint(p, p.col, 0.9);
            break;
        case PType::paintmark:
            p.maxIterationsAlive = 300;
            p.gravity = 0;
            p.fidget = 0;
            p.vel.y = 0;
            // A factor of 1 holds the size until paintMark lowers it near the end of life.
            p.shrink = 1;
            Rotate(p, 0);
            p.flip = 2.1;
            if (const auto mark = p.sprite->childByName("mark")) {
                // The angle turns the inner clip while the sprite stays at 0, so the stretch from
                // flip remains horizontal whatever the angle. Art without a "mark" child skips
                // both settings.
                mark->setRotation(angle);
                mark->setScaleY(markscale);
            }
            tint(p, p.col, 0.9);
            p.Func = paintMark;
            break;
        case PType::mantle:
            p.maxIterationsAlive = 110;
            p.gravity = 0.15;
            p.friction = 0.05;
            p.fidget = 1;
            p.vel.y = 0;
            break;
        case PType::airdrift:
            p.maxIterationsAlive = 150;
            StillAir(p);
            p.roffset = random() * 360;
            // Shifts each mote by up to 1000 frames within the shared wander, so motes launched
            // together do not turn in unison.
            p.incoffset = random() * 1000;
            tint(p, 0xFFFF99, 0.6 + random() * 0.4);
            p.Func = drift;
            break;
        // A type with no case of its own flies with the common launch values.
        default: break;
    }
}

}  // namespace nf
