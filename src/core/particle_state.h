#pragma once
// What the particle system (PManager) keeps: the pools of sprites, where each type launches
// next, the live list and the shell bursts due. The game state owns one of these.

#include <array>
#include <vector>

#include "core/particle.h"
#include "enums/particles.h"
#include "runtime/scene/geom.h"

namespace rt {
class Container;
}

namespace nf {

struct ParticleState {
    // A firework shell's burst, due in this update: launched once the walk over the live list is
    // done, so a burst never changes the list being walked.
    struct Burst {
        rt::Container* container;
        double scale;
        rt::Point point;
        int colour;
    };

    // Set when the ball drops into the cup: paint marks start to shrink at the next update.
    bool force_expire = false;
    // Every sprite, the types' ranges one after another in type order.
    std::vector<Particle> pool;
    // The last pool index of each type.
    std::array<int, PType::total> type_end_reg{};
    // The offset, within each type's range, of its next launch.
    std::array<int, PType::total> current{};
    // Pool indices of the live particles, in no particular order.
    std::vector<int> active;
    std::vector<Burst> bursts;
};

}  // namespace nf
