#pragma once
// A container with a timeline. Frames are numbered from 1. Timeline-placed children come and go with
// their frame spans; children added by code stay until code removes them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art/symbol.h"
#include "runtime/scene/container.h"

namespace rt {

class Clip;

// Behaviour bound to a symbol name (ClipScripts::bind); one instance per clip of that symbol.
class ClipScript {
public:
    virtual ~ClipScript() = default;
    // Once, after the clip's first frame has been built and before its actions run. The clip is
    // still being constructed: it is not yet owned by a shared_ptr, so ptr() is not available.
    virtual void constructed(Clip&) {}
    // Each time the playhead enters a frame, by playing or by a goto (after the frame's actions).
    virtual void frameEntered(Clip&, int /*frame*/) {}
};

class Clip : public Container {
public:
    Clip();  // an empty clip of one frame
    explicit Clip(std::shared_ptr<const SymbolDef> symbol);
    ~Clip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    bool onLastFrame() const { return currentFrame_ >= totalFrames(); }
    // The last label at or before the playhead ("" when none).
    const std::string& currentLabel() const;
    // The label on exactly the current frame ("" when none).
    const std::string& currentFrameLabel() const;
    const std::vector<FrameLabel>& labels() const;
    int frameOfLabel(std::string_view label) const;  // 0 when missing

    void play();
    void stop();
    // Frames past the end clamp to the last, below 1 to 1. A missing label is traced and changes
    // nothing (the clip neither moves nor changes its playing state).
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void nextFrame();
    void prevFrame();

    // One tick of the playhead: a playing clip moves to the next frame, wrapping to 1 after the last.
    void advance();

    const SymbolDef* symbol() const { return symbol_.get(); }
    ClipScript* script() const { return script_.get(); }

private:
    void goTo(int frame);
    void enterFrame(int frame);
    // Runs the frame's actions, then the script's frameEntered, unless one of them left the frame.
    void finishEntry(int frame, uint64_t entry);
    void placeTimelineChildren(int frame);
    void applyKey(size_t placement, int frame);
    int insertionIndex(size_t placement) const;
    int clampedFrame(int frame) const;

    std::shared_ptr<const SymbolDef> symbol_;
    std::unique_ptr<ClipScript> script_;
    int currentFrame_ = 1;
    bool playing_ = true;
    int actionDepth_ = 0;  // nested frame entries from actions, to stop goto loops
    uint64_t entries_ = 0;  // counts frame entries, so an entry can tell that a goto replaced it
    struct Live;  // instances placed by the timeline, by placement index
    std::unique_ptr<Live> live_;
};

}  // namespace rt
