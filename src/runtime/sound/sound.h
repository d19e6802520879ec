#pragma once
// Library sounds played by class name. A play gives a channel for that one playback, or none when
// the sound is unknown, cannot start at the asked position, or every mixer channel is busy. Misses
// are traced, never thrown.

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/sound/sound_library.h"

namespace rt {

// One playback of a sound.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    // Ends the playback at once; a stopped playback never reports completion.
    virtual void stop() = 0;
    // True until the playback is stopped or has played all its passes. The headless backend reads
    // the end off its clock; the device backend learns of it in SoundService::update.
    virtual bool isPlaying() const = 0;
    // True once the playback played to its end (not when stopped).
    virtual bool completed() const = 0;
    // Milliseconds into the sound of the pass now playing, from the start offset up to the
    // sound's length; after the end, the length.
    virtual double positionMs() const = 0;
    // Volume as the game gives it: 0 silent, 1 the sound's normal level, more is louder up to
    // kSoundHeadroom; the value is kept as given.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // −1 all left, 0 centre, 1 all right.
    virtual void setPan(double pan) = 0;
    virtual double pan() const = 0;
    // Called once, from SoundService::update, when the playback has played to its end.
    virtual void onComplete(std::function<void()> listener) = 0;
};

// The game asks for volumes above 1 (a click at 1.7), so the device plays this volume at full scale
// and 1 at half of it; louder requests sound alike.
inline constexpr double kSoundHeadroom = 2.0;

class SoundService {
public:
    // Playbacks that can sound at once; a play beyond them gets no channel.
    static constexpr int kChannels = 32;

    virtual ~SoundService() = default;
    // Plays `className` from `startMs`; `loops` is how many more passes follow the first, −1
    // repeats until stopped. Every pass plays from `startMs` to the end of the sound.
    virtual std::shared_ptr<SoundChannel> play(std::string_view className, double startMs = 0, int loops = 0,
                                               double volume = 1, double pan = 0) = 0;
    // Length of the sound in milliseconds; negative (and traced) when the sound is unknown.
    virtual double lengthMs(std::string_view className) = 0;
    // Scales every playback; 0 silent, 1 full.
    virtual void setMasterVolume(double volume) = 0;
    virtual double masterVolume() const = 0;
    // Delivers the completion events of playbacks that have ended; the game calls it once a frame.
    virtual void update() = 0;
};

// Milliseconds on the game's clock.
using MsClock = std::function<double()>;

// Plays nothing, but keeps positions, passes and completions on `clock`.
std::unique_ptr<SoundService> makeHeadlessSound(SoundLibrary library, MsClock clock);
// Plays through the audio device; when the device cannot be opened this is traced and the
// headless service on `clock` is given instead.
std::unique_ptr<SoundService> makeMixerSound(SoundLibrary library, MsClock clock);

}  // namespace rt
