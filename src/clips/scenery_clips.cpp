#include "clips/scenery_clips.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/game_random.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/clip_scripts.h"
#include "runtime/scene/container.h"

namespace nf {

namespace {

// Plays on from `frame`, kept inside the frames a loop may use.
void PlayOnFrom(rt::Clip& clip, int frame, int loopEnd) {
    if (frame <= 1) {
        clip.play();  // already on frame 1: no second entry, so no second draw
        return;
    }
    clip.gotoAndPlay(std::min(frame, loopEnd));
}

class RandomStartLoop final : public rt::ClipScript {
public:
    RandomStartLoop(const SceneryLoop& loop, GameRandom& random) : loop_(loop), random_(random) {}
    void frameEntered(rt::Clip& clip, int frame) override {
        if (frame == 1) {
            const int count = loop_.count == kWholeLength ? clip.totalFrames() : loop_.count;
            PlayOnFrom(clip, loop_.first + static_cast<int>(random_.next() * count), loop_.loopEnd);
        } else if (frame == loop_.loopEnd) {
            clip.gotoAndPlay(2);
        }
    }

private:
    SceneryLoop loop_;
    GameRandom& random_;
};

// Copies of these run at offsets chosen by their instance names: a letter, then the frame before
// the start ("f20" starts on frame 21). A copy placed by the timeline enters its first frame
// before its parent names it; it then takes its offset on its next frame.
class NamePhasedLoop final : public rt::ClipScript {
public:
    explicit NamePhasedLoop(int loopEnd) : loopEnd_(loopEnd) {}
    void frameEntered(rt::Clip& clip, int frame) override {
        if (frame == 1 || pending_) {
            pending_ = clip.name().empty();
            if (pending_) return;
            const int start = Offset(clip.name()) + 1;
            if (start != frame) PlayOnFrom(clip, start, loopEnd_);
        } else if (frame == loopEnd_) {
            clip.gotoAndPlay(2);
        }
    }

private:
    // The whole number after the first character; 0 when there is none.
    static int Offset(const std::string& name) {
        int n = 0;
        if (name.size() < 2) return 0;
        const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        return error != std::errc{} || end != name.data() + name.size() ? 0 : n;
    }

    int loopEnd_;
    bool pending_ = false;
};

// An entry from a random or labelled point, then a loop re-entered at a random frame of its range.
struct TwoPhase {
    const char* symbol;
    const char* entryLabel;  // when set, the entry plays from this label ...
    int entryFirst, entryCount;  // ... otherwise from a random frame of these
    int reentryFrame, reentryFirst, reentryCount;
    int wrapFrame;          // 0: none
    const char* wrapLabel;  // where the wrap plays on from; frame 2 when null
};

constexpr TwoPhase kTwoPhase[] = {
    {"bubbleup_65", "randomise", 0, 0, 91, 91, 50, 140, nullptr},
    {"giraffetop_22", nullptr, 2, 65, 102, 103, 240, 551, "loopstart"},
    {"monk01_123", nullptr, 2, 9, 412, 30, 30, 0, nullptr},
    {"monk02_122", nullptr, 2, 9, 434, 30, 30, 0, nullptr},
};

class TwoPhaseLoop final : public rt::ClipScript {
public:
    TwoPhaseLoop(const TwoPhase& type, GameRandom& random) : type_(type), random_(random) {}
    void frameEntered(rt::Clip& clip, int frame) override {
        if (frame == 1) {
            if (type_.entryLabel && clip.frameOfLabel(type_.entryLabel) > 0)
                clip.gotoAndPlay(type_.entryLabel);
            else if (!type_.entryLabel)
                clip.gotoAndPlay(type_.entryFirst + static_cast<int>(random_.next() * type_.entryCount));
        } else if (frame == type_.reentryFrame) {
            const int to = type_.reentryFirst + static_cast<int>(random_.next() * type_.reentryCount);
            if (to != frame) clip.gotoAndPlay(to);
        } else if (type_.wrapFrame != 0 && frame == type_.wrapFrame) {
            if (type_.wrapLabel && clip.frameOfLabel(type_.wrapLabel) > 0)
                clip.gotoAndPlay(type_.wrapLabel);
            else
                clip.gotoAndPlay(2);
        }
    }

private:
    TwoPhase type_;
    GameRandom& random_;
};

class RandomStill final : public rt::ClipScript {
public:
    RandomStill(const SceneryStill& still, GameRandom& random) : still_(still), random_(random) {}
    void frameEntered(rt::Clip& clip, int frame) override {
        if (frame != 1) return;
        const int variant = still_.first + static_cast<int>(random_.next() * still_.count);
        if (variant == 1)
            clip.stop();  // frame 1 is itself a variant: no second entry, so no second draw
        else
            clip.gotoAndStop(variant);
    }

private:
    SceneryStill still_;
    GameRandom& random_;
};

// The archive hatch: hidden on frame 1 until the machinery plays it from "open"; holds frame 21.
class Hatch final : public rt::ClipScript {
public:
    void frameEntered(rt::Clip& clip, int frame) override {
        if (frame == 1) {
            clip.stop();
            clip.setVisible(false);
        } else if (frame == 21) {
            clip.stop();
        }
    }
};

// A paint balloon's burst plays once from a random point and holds its last frame.
class PaintBalloon final : public rt::ClipScript {
public:
    explicit PaintBalloon(GameRandom& random) : random_(random) {}
    void frameEntered(rt::Clip& clip, int frame) override {
        if (frame == 1)
            clip.gotoAndPlay(2 + static_cast<int>(random_.next() * 24));
        else if (frame == 81)
            clip.stop();
    }

private:
    GameRandom& random_;
};

// The key gate of floor 5 belongs to its green for the first frame only.
class KeyGate final : public rt::ClipScript {
public:
    void frameEntered(rt::Clip& clip, int frame) override {
        if (frame != 2) return;
        clip.stop();
        if (rt::Container* parent = clip.parent()) parent->removeChild(clip);
    }
};

}  // namespace

void BindSceneryClips(GameRandom& random) {
    for (const SceneryLoop& loop : SceneryLoops())
        rt::ClipScripts::bind(loop.symbol, [&loop, &random] { return std::make_unique<RandomStartLoop>(loop, random); });
    rt::ClipScripts::bind("tankfishloop_66", [] { return std::make_unique<NamePhasedLoop>(184); });
    rt::ClipScripts::bind("mountainfishschool_2", [] { return std::make_unique<NamePhasedLoop>(267); });
    for (const TwoPhase& type : kTwoPhase)
        rt::ClipScripts::bind(type.symbol, [&type, &random] { return std::make_unique<TwoPhaseLoop>(type, random); });
    for (const SceneryStill& still : SceneryStills())
        rt::ClipScripts::bind(still.symbol, [&still, &random] { return std::make_unique<RandomStill>(still, random); });
    rt::ClipScripts::bind<Hatch>("hatch_311");
    rt::ClipScripts::bind("paintballoonanim_88", [&random] { return std::make_unique<PaintBalloon>(random); });
    rt::ClipScripts::bind<KeyGate>("l5key_84");
}

}  // namespace nf
