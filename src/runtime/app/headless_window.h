#pragma once
// The headless runner's window: a picture of a fixed size. Asking for a new size or full screen
// is recorded, not acted on, so every snapshot of a run has the size --size gave it.

#include "runtime/app/window.h"

namespace rt {

class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(Size size) : size_(size) {}

    Size size() const override { return size_; }
    void resize(Size size) override { requested_ = size; }
    Size frameExtra() const override { return {}; }
    bool fullScreen() const override { return fullScreen_; }
    void setFullScreen(bool on) override { fullScreen_ = on; }
    void setCursorVisible(bool) override {}

    // The last size the game asked for; {0, 0} when none.
    Size requestedSize() const { return requested_; }

private:
    Size size_;
    Size requested_;
    bool fullScreen_ = false;
};

}  // namespace rt
