/*
 * Plays nothing and works out from a clock what would be sounding. A play fixes its timeline at
 * the clock's current reading, and from then on the end follows by arithmetic, so nothing needs to
 * run between frames. The service keeps each started playback in a list until update() drops the
 * stopped and finished ones and notifies the finished. Playbacks share the service's clock, so
 * both go by the same time.
 */
#include <algorithm>
#include <vector>

#include "runtime/scene/trace.h"
#include "runtime/sound/sound.h"
#include "runtime/sound/sound_catalogue.h"
#include "runtime/sound/timed_playback.h"

namespace rt {
namespace {

class HeadlessPlayback final : public TimedPlayback {
public:
    HeadlessPlayback(const PlaybackTimeline& t, double volume, double pan, std::shared_ptr<const MsClock> clock)
        : TimedPlayback(t, volume, pan), clock_(std::move(clock)) {}

protected:
    double now() const override { return (*clock_)(); }
    bool hasEnded() const override { return timeline().endedAt(now()); }
    void halt() override {}
    void applyMix() override {}

private:
    // Shared, so that a playback the game still holds outlives the service safely.
    std::shared_ptr<const MsClock> clock_;
};

class HeadlessSound final : public SoundService {
public:
    HeadlessSound(SoundLibrary library, MsClock clock)
        : catalogue_(std::move(library)), clock_(std::make_shared<const MsClock>(std::move(clock))) {}

    std::shared_ptr<SoundChannel> play(std::string_view className, double startMs, int loops, double volume,
                                       double pan) override {
        const double now = (*clock_)();
        const std::optional<PlaybackTimeline> timeline = catalogue_.timeline(className, startMs, loops, now);
        if (!timeline) return nullptr;
        // Counts what still sounds rather than the list's length, so a playback that stopped or
        // ran out since the last update() no longer takes a channel.
        const auto sounding = std::count_if(live_.begin(), live_.end(), [](const auto& p) { return p->isPlaying(); });
        if (sounding >= kChannels) {
            trace("sound " + std::string(className) + ": every channel is busy");
            return nullptr;
        }
        auto playback = std::make_shared<HeadlessPlayback>(*timeline, volume, pan, clock_);
        live_.push_back(playback);
        return playback;
    }

    double lengthMs(std::string_view className) override { return catalogue_.lengthMs(className); }
    void setMasterVolume(double volume) override { master_ = volume; }
    double masterVolume() const override { return master_; }

    void update() override {
        // Completions in the order the sounds ended; listeners run after the list is settled, so
        // that they may start new sounds.
        std::vector<std::shared_ptr<HeadlessPlayback>> ended;
        std::erase_if(live_, [&ended](const std::shared_ptr<HeadlessPlayback>& p) {
            if (p->isPlaying()) return false;
            if (p->completed()) ended.push_back(p);
            return true;
        });
        // A sound started at 0 ms with two passes of 500 ms ends at 1000 and is notified after one
        // of 700 ms started at 200, which ends at 900; equal ends keep the order of play.
        std::stable_sort(ended.begin(), ended.end(), [](const auto& a, const auto& b) {
            return a->timeline().endsAtMs() < b->timeline().endsAtMs();
        });
        for (const auto& p : ended) p->notifyIfCompleted();
    }

private:
    SoundCatalogue catalogue_;
    std::shared_ptr<const MsClock> clock_;
    std::vector<std::shared_ptr<HeadlessPlayback>> live_;
    double master_ = 1;
};

}  // namespace

// The clock must hold a callable: an empty std::function throws std::bad_function_call at the
// first play.
std::unique_ptr<SoundService> makeHeadlessSound(SoundLibrary library, MsClock clock) {
    return std::make_unique<HeadlessSound>(std::move(library), std::move(clock));
}

}  // namespace rt
