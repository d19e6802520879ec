// The lift guides: one outline per lift on the visible greens, made the first time the lift's zone
// runs on a hole (the zone pass places it over the platform) and taken away at each hole start.

#include <string>

#include "course/course.h"
#include "course/course_scene.h"
#include "runtime/scene/clip.h"

namespace nf {

void Course::AddLiftGuide(int id) {
    if (id < 1 || id > lifttot || !visgreens) return;
    auto& guide = liftguide[static_cast<std::size_t>(id)];
    if (guide && guide->parent()) guide->parent()->removeChild(*guide);
    guide = scene::MakeClip("LiftGuide");
    guide->setName("liftguide" + std::to_string(id));
    visgreens->addChild(guide);
}

}  // namespace nf
