/*
 * Plays library sounds through SDL_mixer, with one slot per mixer channel. A play takes the first
 * slot without an owner, starts the chunk on the channel of the same number and keeps the playback
 * as owner. When the sound runs out, the audio thread only sets that channel's mark; update()
 * later turns marks into ended playbacks, frees their channels and then notifies. A playback's
 * halt() gives its channel back at once. The marks are global, so one device service exists at a
 * time, and further requests get the headless one.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <vector>

#include "runtime/scene/trace.h"
#include "runtime/sound/sound.h"
#include "runtime/sound/sound_catalogue.h"
#include "runtime/sound/timed_playback.h"

namespace rt {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceBufferFrames = 1024;

// The mixer reports a finished channel from its audio thread; the frame thread picks the marks up
// in update(). The mixer takes a plain function, so the marks live here, for the one open device.
std::array<std::atomic<bool>, SoundService::kChannels> g_finished{};
std::atomic<bool> g_deviceOpen{false};

// Can run on the audio thread, where SDL_mixer forbids calls back into the mixer, so it does no
// more than set the mark.
void SDLCALL markFinished(int channel) {
    if (channel >= 0 && channel < SoundService::kChannels) g_finished[static_cast<std::size_t>(channel)] = true;
}

std::string mixError() { return Mix_GetError(); }

class MixerSound;

class MixerPlayback final : public TimedPlayback {
public:
    MixerPlayback(const PlaybackTimeline& t, double volume, double pan, MixerSound* service, int channel)
        : TimedPlayback(t, volume, pan), service_(service), channel_(channel) {}

    void markEnded() { ended_ = true; }
    // The device is closing: the playback ends without completing and no longer reaches the mixer.
    void detach() {
        // Cleared first, so that halt() and applyMix() do nothing from here on; the service's
        // destructor frees the channel itself.
        service_ = nullptr;
        stop();
    }

protected:
    double now() const override { return double(SDL_GetTicks64()); }
    bool hasEnded() const override { return ended_; }
    void halt() override;
    void applyMix() override;

private:
    MixerSound* service_;
    int channel_;
    bool ended_ = false;
};

class MixerSound final : public SoundService {
public:
    explicit MixerSound(SoundLibrary library) : catalogue_(std::move(library)) {
        Mix_AllocateChannels(kChannels);
        Mix_ChannelFinished(markFinished);
        // The sample offsets in play() are computed from the format the device really has, which
        // may differ from the one asked for.
        Mix_QuerySpec(&rate_, &format_, &outputs_);
    }

    ~MixerSound() override {
        for (Slot& slot : slots_) {
            if (slot.owner) slot.owner->detach();
        }
        Mix_HaltChannel(-1);
        Mix_ChannelFinished(nullptr);
        // A part points into its chunk's samples, so the parts are freed before the chunks, and
        // both before the mixer closes.
        for (std::size_t i = 0; i < slots_.size(); ++i) release(static_cast<int>(i));
        for (auto& [name, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_deviceOpen = false;
    }

    std::shared_ptr<SoundChannel> play(std::string_view className, double startMs, int loops, double volume,
                                       double pan) override {
        const std::optional<PlaybackTimeline> timeline =
            catalogue_.timeline(className, startMs, loops, double(SDL_GetTicks64()));
        if (!timeline) return nullptr;
        Mix_Chunk* const whole = chunk(className);
        if (!whole) return nullptr;
        const auto idle = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.owner; });
        if (idle == slots_.end()) {
            trace("sound " + std::string(className) + ": every channel is busy");
            return nullptr;
        }
        const int channel = static_cast<int>(idle - slots_.begin());

        // A start offset plays a view of the sound's samples from that point; it owns no samples.
        Mix_Chunk* part = nullptr;
        if (timeline->offsetMs > 0) {
            const Uint32 frameBytes = Uint32(SDL_AUDIO_BITSIZE(format_) / 8 * outputs_);
            // Cut to whole frames before turning into bytes, or the view could start in the middle
            // of a frame: 250 ms at 44100 Hz in 16-bit stereo is 11025 frames of 4 bytes, so 44100
            // bytes are skipped.
            const Uint32 skip = Uint32(timeline->offsetMs * rate_ / 1000) * frameBytes;
            // The catalogue checked the start against the length read from the WAV file; the
            // decoded samples may end sooner, and the unsigned subtraction below must not wrap.
            if (skip >= whole->alen) {
                trace("sound " + std::string(className) + ": start past its end");
                return nullptr;
            }
            part = Mix_QuickLoad_RAW(whole->abuf + skip, whole->alen - skip);
            if (!part) {
                trace("sound " + std::string(className) + ": " + mixError());
                return nullptr;
            }
        }
        // Cleared before the start: clearing afterwards could wipe the mark of a very short sound
        // that has already finished, and update() would never free its slot.
        g_finished[std::size_t(channel)] = false;
        if (Mix_PlayChannel(channel, part ? part : whole, timeline->loops) < 0) {
            trace("sound " + std::string(className) + ": " + mixError());
            if (part) Mix_FreeChunk(part);
            return nullptr;
        }
        auto playback = std::make_shared<MixerPlayback>(*timeline, volume, pan, this, channel);
        // The owner marks the slot as taken and keeps the playback alive even when the game drops
        // its channel.
        idle->owner = playback;
        idle->part = part;
        applyMix(channel, volume, pan);
        return playback;
    }

    double lengthMs(std::string_view className) override { return catalogue_.lengthMs(className); }

    void setMasterVolume(double volume) override {
        master_ = volume;
        Mix_MasterVolume(int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    }
    double masterVolume() const override { return master_; }

    void update() override {
        std::vector<std::shared_ptr<MixerPlayback>> ended;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].owner || !g_finished[i].exchange(false)) continue;
            slots_[i].owner->markEnded();
            ended.push_back(slots_[i].owner);
            release(static_cast<int>(i));
        }
        // By now the ended channels are free, so a listener can start a new sound on one of them.
        for (const auto& p : ended) p->notifyIfCompleted();
    }

    // Stops what the channel plays and makes it free for the next play.
    void release(int channel) {
        Slot& slot = slots_[std::size_t(channel)];
        Mix_HaltChannel(channel);
        // Halting a playing channel itself sets the mark, so it is cleared after the halt, not
        // before.
        g_finished[std::size_t(channel)] = false;
        if (slot.part) Mix_FreeChunk(slot.part);
        slot.part = nullptr;
        slot.owner.reset();
    }

    void applyMix(int channel, double volume, double pan) const {
        // Volume 1 is half the headroom and gives 64 of the mixer's 128; 1.7 gives 109, and 2 or
        // more gives 128.
        Mix_Volume(channel, int(std::lround(std::clamp(volume / kSoundHeadroom, 0.0, 1.0) * MIX_MAX_VOLUME)));
        const double p = std::clamp(pan, -1.0, 1.0);
        const auto gain = [](double g) { return Uint8(std::lround(std::min(1.0, g) * 255)); };
        // Panning only lowers the far side: 0 gives 255 on both, 0.5 gives 128 left and 255 right.
        Mix_SetPanning(channel, gain(1 - p), gain(1 + p));
    }

private:
    struct Slot {
        std::shared_ptr<MixerPlayback> owner;
        Mix_Chunk* part = nullptr;
    };

    // The decoded sound, loaded on first use; null (traced once) when it cannot be loaded.
    Mix_Chunk* chunk(std::string_view className) {
        const auto known = chunks_.find(className);
        if (known != chunks_.end()) return known->second;
        Mix_Chunk* loaded = nullptr;
        if (const std::filesystem::path* path = catalogue_.file(className)) {
            loaded = Mix_LoadWAV(path->c_str());
            if (!loaded) trace("sound " + std::string(className) + ": " + mixError());
        }
        chunks_.emplace(std::string(className), loaded);
        return loaded;
    }

    SoundCatalogue catalogue_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::array<Slot, kChannels> slots_;
    int rate_ = kDeviceRate;
    Uint16 format_ = MIX_DEFAULT_FORMAT;
    int outputs_ = 2;
    double master_ = 1;
};

void MixerPlayback::halt() {
    if (service_) service_->release(channel_);
}

void MixerPlayback::applyMix() {
    // Once ended, the mixer channel may already carry another sound.
    if (service_ && isPlaying()) service_->applyMix(channel_, volume(), pan());
}

}  // namespace

std::unique_ptr<SoundService> makeMixerSound(SoundLibrary library, MsClock clock) {
    // Moves the library and the clock out, so it can run only once, as the function's last act.
    const auto silent = [&](const std::string& why) {
        trace("sound device unavailable (" + why + "); sounds are silent");
        return makeHeadlessSound(std::move(library), std::move(clock));
    };
    if (g_deviceOpen) return silent("already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    if (Mix_OpenAudio(kDeviceRate, MIX_DEFAULT_FORMAT, 2, kDeviceBufferFrames) != 0) {
        // Copied before the subsystem is shut down, which may change the error text.
        const std::string why = mixError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent(why);
    }
    g_deviceOpen = true;
    return std::make_unique<MixerSound>(std::move(library));
}

}  // namespace rt
