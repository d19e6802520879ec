#pragma once
// The game's one particle system. Every sprite is made once, at start, into a fixed pool per
// particle type (PType) laid out one after another in type order; a launch takes the next sprite
// of its type's pool in turn (restarting the oldest when all are live), puts it into any display
// container and gives it the type's motion; one update per frame moves, shrinks, ages and retires
// every live sprite.

#include <array>
#include <string_view>
#include <vector>

#include "core/course_concepts.h"
#include "core/game_state.h"
#include "core/particle.h"
#include "enums/particles.h"
#include "runtime/scene/geom.h"

namespace rt {
class Container;
class DisplayObject;
}  // namespace rt

namespace nf {

class PManager {
public:
    // Builds every pool from the art library; once at start (again only in tests).
    static void Init();

    // Launches the next sprite of `type` into `container` at `point` (container coordinates).
    // `angle` in degrees steers the types that take one; `markscale` stretches a paint mark.
    // Callers may tint or fade the returned particle's sprite further. Null, and traced, for an
    // unknown type or before Init.
    static Particle* add(rt::Container& container, int type, double scale, rt::Point point, double angle = 0,
                         int colour = 0, double markscale = 1);
    // One step of every live particle; once per frame, after the screens' updates.
    static void update();

    // A wind puff from a point `distance` away on a ring round a model position, blowing toward
    // it; a sector of `gap` degrees centred straight above stays free.
    template <MapsModelToScreen Course>
    static Particle* radialwind(const Course& course, rt::Container& container, double x, double y, double z,
                                int distance = 950, int gap = 0) {
        return radialwindAt(course.ModelToScreenPoint(x, y, z), course.green_yscale, container, distance, gap);
    }
    static Particle* radialwindAt(rt::Point screen, double greenYScale, rt::Container& container, int distance,
                                  int gap);
    // A ring of firework shells of scale s.
    static void fireworkexplode(rt::Container& container, double s, rt::Point point, int colour);
    // Two rings of eight colour-cycling stars.
    static void collectablestars(rt::Container& container, rt::Point point, double s = 1);
    // One particle at the holder's child `name` (or that child's child `childname`), along its
    // rotation; the position is taken in the holder's space and used unchanged in the container.
    static void PEmitMov(const rt::Container& holder, rt::Container& container, int type, std::string_view name,
                         std::string_view childname = "", double scale = 1);
    // One particle at a random point of the area's drawn shape; four misses launch nothing.
    static void PEmitArea(const rt::DisplayObject* area, rt::Container& container, int type, double scale = 1);

    // Set when the ball drops into the cup: paint marks start to shrink at the next update.
    static inline auto& force_expire = gameState.particles.force_expire;

    // --- the pools ---
    static constexpr std::array<int, PType::total> poolSize{
        150, 150, 100, 100, 300, 100, 250, 150, 200, 100, 100, 150, 150, 100, 300, 150, 350, 200, 350, 200, 250,
        100, 250, 350, 150, 300, 150, 100, 100, 100, 50,  50,  50,  100, 50,  50,  100, 50,  25,  60,  25,  25};
    // The art symbol each type's sprites are made of.
    static const std::array<std::string_view, PType::total>& symbols();
    // The pools, their next launches and the live list (ParticleState).
    static inline auto& pool = gameState.particles.pool;
    static inline auto& type_end_reg = gameState.particles.type_end_reg;
    static inline auto& current = gameState.particles.current;
    static inline auto& active = gameState.particles.active;

    static int firstIndex(int type) { return type == 0 ? 0 : type_end_reg[type - 1] + 1; }
    static int liveCount() { return static_cast<int>(active.size()); }

private:
    // The type's own launch values over the common ones.
    static void Launch(Particle& p, double angle, double markscale);
    static void Step(Particle& p);
    static void Retire(Particle& p);
};

}  // namespace nf
