/*
 * Measures real time as SDL's tick count less the count taken at construction.
 */
#include "runtime/app/clock.h"

#include <SDL_timer.h>

namespace rt {

RealClock::RealClock() : start_(SDL_GetTicks64()) {}

std::int64_t RealClock::milliseconds() const {
    return static_cast<std::int64_t>(SDL_GetTicks64() - start_);
}

}  // namespace rt
