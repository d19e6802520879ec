#pragma once
// What every backend's playback shares: its timeline, volume, pan, stop and one completion call.
// A backend says what time it is, whether the sound has ended and how to apply a change.

#include <functional>

#include "runtime/sound/playback_timeline.h"
#include "runtime/sound/sound.h"

namespace rt {

class TimedPlayback : public SoundChannel {
public:
    TimedPlayback(const PlaybackTimeline& timeline, double volume, double pan)
        : timeline_(timeline), volume_(volume), pan_(pan) {}

    void stop() override {
        if (!isPlaying()) return;
        stopPositionMs_ = positionMs();
        stopped_ = true;
        halt();
    }
    bool isPlaying() const override { return !stopped_ && !hasEnded(); }
    bool completed() const override { return !stopped_ && hasEnded(); }
    double positionMs() const override {
        if (stopped_) return stopPositionMs_;
        return hasEnded() ? timeline_.lengthMs : timeline_.positionAt(now());
    }
    void setVolume(double volume) override {
        volume_ = volume;
        applyMix();
    }
    double volume() const override { return volume_; }
    void setPan(double pan) override {
        pan_ = pan;
        applyMix();
    }
    double pan() const override { return pan_; }
    void onComplete(std::function<void()> listener) override { listener_ = std::move(listener); }

    // Calls the completion listener once the playback has completed; true when it has.
    bool notifyIfCompleted() {
        if (!completed()) return false;
        if (std::function<void()> listener = std::move(listener_)) {
            listener_ = nullptr;
            listener();
        }
        return true;
    }
    const PlaybackTimeline& timeline() const { return timeline_; }

protected:
    virtual double now() const = 0;
    virtual bool hasEnded() const = 0;
    virtual void halt() = 0;
    virtual void applyMix() = 0;

private:
    PlaybackTimeline timeline_;
    double volume_;
    double pan_;
    bool stopped_ = false;
    double stopPositionMs_ = 0;
    std::function<void()> listener_;
};

}  // namespace rt
