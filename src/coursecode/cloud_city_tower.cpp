/*
 * Maps the ball's floor and its distance from the tower's axis to an interior, and remembers that
 * interior with the size of its disc, which StepDisc eases according to what Enter last recorded.
 */
#include "coursecode/cloud_city_tower.h"

#include <cmath>

namespace nf {

int TowerInteriors::InteriorAt(int floor, double x, double y) {
    const double d = std::hypot(x + 62, y - 114);
    if (floor == 9 && d < 168) return kTop;
    if (floor == 5 && d < 189) return kMiddle;
    if (floor == 1 && d < 147) return kBottom;
    return kOutside;
}

bool TowerInteriors::Enter(int interior, Ambience& ambience) {
    if (interior == current_interior) return false;
    // Passing straight from one interior to another keeps the disc's size.
    if (current_interior == kOutside) disc = 0;
    current_interior = interior;
    ambience = interior == kOutside ? Ambience{"snd_cloudloop", 0.3} : Ambience{"snd_memorialloop", 1};
    return true;
}

void TowerInteriors::StepDisc() {
    if (current_interior == kOutside)
        disc *= 0.85;
    else if (1 - disc > 0.001)
        disc += (1 - disc) * 0.15;
}

}  // namespace nf
