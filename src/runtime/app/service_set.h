#pragma once
// The services of one run, assembled in one place for the window program, the headless runner
// and the tests. Each brings what differs between them (the stage, the stores, the host, the
// window, the clock, the seed and the kind of sound); the set makes the rest (the input queue,
// the seeded generator, the loop control and the sound service timed by the clock) and the
// Services the game is handed. What is brought must outlive the set.

#include <cstdint>
#include <memory>

#include "runtime/app/loop_control.h"
#include "runtime/app/random.h"
#include "runtime/app/services.h"
#include "runtime/input/input.h"
#include "runtime/sound/sound.h"

namespace rt {

class Clock;

class ServiceSet {
public:
    using SoundMaker = std::unique_ptr<SoundService> (*)(SoundLibrary library, MsClock clock);

    ServiceSet(Stage& stage, StoreService& stores, Host& host, Window& window, const Clock& clock,
               std::uint64_t seed, SoundMaker makeSound);

    Services& services() { return services_; }
    Input& input() { return input_; }
    LoopControl& loop() { return loop_; }
    SoundService& sound() { return *sound_; }

private:
    Input input_;
    Random random_;
    std::unique_ptr<SoundService> sound_;
    LoopControl loop_;
    Services services_;
};

}  // namespace rt
