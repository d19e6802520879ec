#pragma once
// One pooled particle: an art clip of its type's symbol and the motion values a launch gives it.
// The pool owns every particle for the whole run; a launch only resets these values.

#include <memory>

#include "runtime/scene/geom.h"

namespace rt {
class Clip;
}

namespace nf {

struct Particle;
// A type's own per-frame behaviour, run before the common motion step.
using ParticleFunc = void (*)(Particle&);

struct Particle {
    std::shared_ptr<rt::Clip> sprite;  // hidden and in no container while not live

    int type = 0;
    int col = 0;  // colour given at launch (fireworks, paint)
    double xp = 0, yp = 0;  // position in the container, before the display offsets
    double xpoffset = 0, ypoffset = 0;
    rt::Point vel;  // per frame, scaled by sc when applied
    double gravity = 0;  // added to vel.y each frame; screen y grows downward
    double friction = 0;  // fraction of the velocity lost each frame
    double maxIterationsAlive = 0;  // life in frames
    int iterationsAlive = 0;  // age in frames
    double shrink = 0;  // factor on scoffset each frame
    double fidget = 0;  // half-width of the random jitter on each velocity component
    double sc = 1;  // base scale; also scales the motion
    double scoffset = 1;  // scale factor that shrinks or pulses
    double rot = 0;  // degrees added to the rotation each frame
    double flip = 1;  // extra horizontal scale: 1, −1 mirrored, 2.1 a stretched paint mark
    ParticleFunc Func = nullptr;

    // Values some behaviours keep.
    double evolve = 0;  // phase of a colour cycle
    double perc = 0;  // age / life
    double floor = 0;  // bounce line of crumbs
    double roffset = 0, incoffset = 0;  // heading and phase of drifting motes
    double rangle = 0;  // heading of electric sparks, radians

    // Place in the pool's live list, −1 while not live.
    int liveSlot = -1;
};

}  // namespace nf
