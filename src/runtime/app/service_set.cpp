/*
 * Wires one run's services together; services_ binds references to the other members, including
 * *sound_, so it must be declared after sound_.
 */
#include "runtime/app/service_set.h"

#include "runtime/app/clock.h"

namespace rt {

ServiceSet::ServiceSet(Stage& stage, StoreService& stores, Host& host, Window& window, const Clock& clock,
                       std::uint64_t seed, SoundMaker makeSound)
    : random_(seed),
      sound_(makeSound(SoundLibrary::standard(), [&clock] { return double(clock.milliseconds()); })),
      services_{stage, stores, *sound_, input_, host, window, clock, random_, loop_} {}

}  // namespace rt
