#pragma once
// A sound service that plays nothing and remembers every play, and a clock the test sets, for the
// sound channel and preset tests.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/data.h"
#include "core/sfx.h"
#include "runtime/app/clock.h"
#include "runtime/sound/sound.h"

namespace nf {

class FakeChannel final : public rt::SoundChannel {
public:
    FakeChannel(double volume, double pan) : volume_(volume), pan_(pan) {}
    void stop() override { stopped = true; }
    bool isPlaying() const override { return !stopped; }
    bool completed() const override { return false; }
    double positionMs() const override { return 0; }
    void setVolume(double v) override { volume_ = v; }
    double volume() const override { return volume_; }
    void setPan(double p) override { pan_ = p; }
    double pan() const override { return pan_; }
    void onComplete(std::function<void()>) override {}

    bool stopped = false;

private:
    double volume_;
    double pan_;
};

struct PlayRecord {
    std::string name;
    double startMs;
    int loops;
    double volume;
    double pan;
    std::shared_ptr<FakeChannel> channel;  // null when the play was refused
};

class FakeSound final : public rt::SoundService {
public:
    std::shared_ptr<rt::SoundChannel> play(std::string_view name, double startMs, int loops, double volume,
                                           double pan) override {
        std::shared_ptr<FakeChannel> channel;
        const bool refused = refuseAll || (refuseOffsets && startMs != 0);
        if (!refused) channel = std::make_shared<FakeChannel>(volume, pan);
        plays.push_back({std::string(name), startMs, loops, volume, pan, channel});
        return channel;
    }
    double lengthMs(std::string_view) override { return 1000; }
    void setMasterVolume(double) override {}
    double masterVolume() const override { return 1; }
    void update() override {}

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const PlayRecord& p : plays) out.push_back(p.name);
        return out;
    }

    std::vector<PlayRecord> plays;
    bool refuseOffsets = false;  // no playback can start past the beginning
    bool refuseAll = false;
};

class ManualClock final : public rt::Clock {
public:
    std::int64_t milliseconds() const override { return ms; }
    std::int64_t ms = 1000;
};

// Fresh channels, an empty start guard and a fixed seed for each test.
struct SoundRig {
    SoundRig() {
        Data::dict.clear();
        Data::rng().reseed(11);
        SFX::Init(sound, clock);
    }
    FakeSound sound;
    ManualClock clock;
};

}  // namespace nf
