/*
 * Answers from a cache of sound lengths: the first question about a name reads its WAV file, and
 * the result is kept, with -1 for a failure, so an unknown or unreadable sound is traced once. A
 * timeline is built only for a known sound whose start lies inside it.
 */
#include "runtime/sound/sound_catalogue.h"

#include "runtime/scene/trace.h"
#include "runtime/sound/wav_info.h"

namespace rt {

double SoundCatalogue::lengthMs(std::string_view className) {
    if (const auto known = lengths_.find(className); known != lengths_.end()) return known->second;
    double length = -1;
    if (const std::filesystem::path* path = library_.file(className)) {
        const std::optional<WavInfo> info = readWavInfo(*path);
        if (info && info->dataBytes > 0) {
            length = info->lengthMs();
        } else {
            trace("sound " + std::string(className) + ": no playable WAV at " + path->string());
        }
    } else {
        trace("sound " + std::string(className) + ": not in the sound library");
    }
    lengths_.emplace(std::string(className), length);
    return length;
}

std::optional<PlaybackTimeline> SoundCatalogue::timeline(std::string_view className, double startMs, int loops,
                                                         double nowMs) {
    const double length = lengthMs(className);
    if (length < 0) return std::nullopt;
    const double offset = startMs > 0 ? startMs : 0;
    // A start equal to the length is refused too, so a pass is always longer than zero;
    // PlaybackTimeline takes a remainder by it to find the position.
    if (offset >= length) {
        trace("sound " + std::string(className) + ": start " + std::to_string(offset) + " ms is past its end");
        return std::nullopt;
    }
    return PlaybackTimeline{nowMs, offset, length, loops < 0 ? -1 : loops};
}

}  // namespace rt
