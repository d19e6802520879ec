#pragma once
// The sounds a backend can play: the library's files with their lengths read from the WAV
// headers once. Every backend times its playbacks from these lengths, so positions agree between
// the device and the headless clock.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/sound/playback_timeline.h"
#include "runtime/sound/sound_library.h"

namespace rt {

class SoundCatalogue {
public:
    explicit SoundCatalogue(SoundLibrary library) : library_(std::move(library)) {}

    // Negative when the name is unknown or its file unreadable; traced the first time.
    double lengthMs(std::string_view className);
    // The timeline of a play starting now, or nothing (traced) when the sound is unknown or the
    // start lies at or beyond its end. A negative start counts as 0.
    std::optional<PlaybackTimeline> timeline(std::string_view className, double startMs, int loops, double nowMs);
    const std::filesystem::path* file(std::string_view className) const { return library_.file(className); }

private:
    SoundLibrary library_;
    std::map<std::string, double, std::less<>> lengths_;
};

}  // namespace rt
