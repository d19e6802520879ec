#pragma once
// The surface the stage is shown on: its size, how the stage is scaled onto it, and on a desktop
// the full-screen and windowed modes. The headless runner's window is a fixed-size picture.

#include "runtime/app/stage_scale.h"

namespace rt {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

class Window {
public:
    virtual ~Window() = default;

    // The drawing area in pixels.
    virtual Size size() const = 0;
    // Sets the drawing area's size while windowed; ignored in full screen.
    virtual void resize(Size size) = 0;
    // What the window's frame (title bar, borders) adds to the drawing area.
    virtual Size frameExtra() const = 0;
    virtual bool fullScreen() const = 0;
    // Full screen at the desktop's resolution, or back to the window it was.
    virtual void setFullScreen(bool on) = 0;
    virtual void setCursorVisible(bool visible) = 0;

    ScaleMode scaleMode() const { return mode_; }
    void setScaleMode(ScaleMode mode) { mode_ = mode; }
    StageAlign align() const { return align_; }
    void setAlign(StageAlign align) { align_ = align; }

private:
    ScaleMode mode_ = ScaleMode::ShowAll;
    StageAlign align_ = StageAlign::TopLeft;
};

}  // namespace rt
