// Ambience the machinery scripts keep going while a hole is played: leaves, bubbles, ripples
// and the calls of animals and traffic. Every chance is one in n of the game's random draws.
#include <algorithm>

#include "core/data.h"
#include "core/pmanager.h"
#include "core/sfx.h"
#include "course/course.h"
#include "coursecode/course_control_base.h"
#include "coursecode/machinery_parts.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "runtime/scene/clip.h"

namespace nf {

namespace {

// Uniform in [low, high).
double Between(double low, double high) { return low + Data::rng().next() * (high - low); }

}  // namespace

void Course_ControlBase::BallLeaves(Course& course) {
    const double speed = course.ball.speed;
    if (speed <= 0.5 || !course.ballobjects) return;
    if (Data::rng().next() >= std::min(1.0, std::max(1.0, speed) / 15)) return;
    PManager::add(*course.ballobjects, PType::leaf, 0.3, {course.xpball_3D + Between(-4, 4), course.ypball_3D + 5});
}

void Course_ControlBase::UnderwaterBubbles() {
    if (!animation || !OneIn(4)) return;
    PManager::add(*animation, PType::airbub, 1.3, {Between(-1000, 1000), Between(-600, 600)});
}

void Course_ControlBase::MonkeyDropLeafBurst(Course& course) {
    if (!course.ballobjects) return;
    auto* drop = dynamic_cast<rt::Clip*>(course.ballobjects->find("masked.balldrop").get());
    if (!drop || drop->currentFrame() != 22 || !drop->parent()) return;
    for (int i = 0; i < 5; ++i) PManager::add(*drop->parent(), PType::leaf, 0.6, {drop->x() + Between(-4, 4), drop->y()});
}

void Course_ControlBase::RainforestAnimals() {
    if (OneIn(300)) SFX::playSound("snd_randomanimal", SChan::gen, 0.4, 0, Between(-0.75, 0.75), 4);
}

void Course_ControlBase::CarHorns() {
    if (OneIn(100)) SFX::playSound("snd_carhorn", SChan::gen, 0.2, 0, Between(-0.75, 0.75), 4);
}

void Course_ControlBase::SurfaceRipples(int n) {
    if (OneIn(n)) PEmitArea(PType::ripple, "surface_area", "", Between(0.5, 0.8));
}

}  // namespace nf
