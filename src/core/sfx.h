#pragma once
// Every sound of the game plays through here: a library sound named by its class name on one of
// the game's numbered channels (SChan). A channel keeps its latest playback and the name of the
// endless loop running on it, so asking again for a running loop changes nothing; a sound is
// never started twice within startGuardMs of itself.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "enums/platform.h"

namespace rt {
class Clock;
class SoundChannel;
class SoundService;
}  // namespace rt

namespace nf {

class SFX {
public:
    static constexpr double startGuardMs = 30;

    // Once at start-up: plays through `sound` and times the start guard on `clock` (the
    // application's clock, not the course's). Every channel starts idle with factor 1 and no loop.
    static void Init(rt::SoundService& sound, const rt::Clock& clock);

    // `loops`: extra passes, −1 endless. `variants` n > 0 appends a random 1..n to the name.
    // `startMs`: where in the sound to begin.
    static void playSound(std::string_view name, int channel, double volume, int loops = 0, double pan = 0,
                          int variants = 0, double startMs = 0);
    // The channel's volume (times its factor) or pan; an idle channel ignores them.
    static void volumeSound(int channel, double volume);
    static void panSound(int channel, double pan);
    // Stops the channel's playback and forgets its loop.
    static void stopSound(int channel);
    // The application's clock in milliseconds (0 before Init).
    static double now();

    // Per channel: the latest playback (null while idle), the volume factor and the endless loop's
    // name ("" when none).
    static inline auto& schanArray = gameState.sound.schanArray;
    static inline auto& chanvol = gameState.sound.chanvol;
    static inline auto& chanloopref = gameState.sound.chanloopref;

private:
    static bool validChannel(int channel);
    // True when `name` started less than startGuardMs ago.
    static bool recentlyStarted(const std::string& name, double now);
};

}  // namespace nf
