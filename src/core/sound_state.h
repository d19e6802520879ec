#pragma once
// What the sound channels (SFX) keep: the service they play through, the clock of the start
// guard, and per channel the latest playback, its volume factor and its endless loop. The game
// state owns one of these.

#include <array>
#include <memory>
#include <string>

#include "enums/platform.h"

namespace rt {
class Clock;
class SoundChannel;
class SoundService;
}  // namespace rt

namespace nf {

struct SoundState {
    rt::SoundService* service = nullptr;
    const rt::Clock* clock = nullptr;
    std::array<std::shared_ptr<rt::SoundChannel>, SChan::total> schanArray{};
    std::array<double, SChan::total> chanvol{};
    std::array<std::string, SChan::total> chanloopref{};
};

}  // namespace nf
