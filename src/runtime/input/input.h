#pragma once
// The input the game polls once per frame. Backends push events as they arrive; at the start of a
// frame the loop calls beginFrame(), which hands the events queued since the last frame to the
// game in arrival order and brings the held state up to date. A press and a release that both
// arrive between two frames therefore stay two events of the same frame: the game sees the tap
// even though the pointer is up again by the time it looks.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/input/input_event.h"

namespace rt {

class Input {
public:
    struct Touch {
        std::int64_t id = 0;
        Point position;
        Point start;  // where the finger came down
    };
    struct Gamepad {
        std::int64_t id = 0;
        std::array<bool, static_cast<int>(PadButton::Count)> buttons{};
        std::array<double, static_cast<int>(PadAxis::Count)> axes{};
        bool button(PadButton b) const { return buttons[static_cast<int>(b)]; }
        double axis(PadAxis a) const { return axes[static_cast<int>(a)]; }
    };
    static constexpr int kKeyCodes = 256;

    // --- backend side ---
    // Queues an event for the next frame. Events that repeat the held state are dropped: a key-down
    // for a key already down (the platform's key repeat), a second pointer-down without an up, an
    // up without a down.
    void push(InputEvent event);
    // Starts a frame: the queued events become this frame's events.
    void beginFrame();

    // --- game side: this frame ---
    const std::vector<InputEvent>& events() const { return frameEvents_; }
    Point pointer() const { return pointer_; }
    bool pointerDown() const { return pointerDown_; }
    bool rightDown() const { return rightDown_; }
    int pointerPresses() const { return presses_; }
    int pointerReleases() const { return releases_; }
    double wheel() const { return wheel_; }  // steps this frame
    const std::vector<Touch>& touches() const { return touches_; }  // in order of arrival
    bool keyDown(int code) const;
    bool keyPressed(int code) const;  // went down this frame
    bool keyReleased(int code) const;  // went up this frame
    const std::string& typed() const { return typed_; }  // characters typed this frame
    const std::vector<Gamepad>& gamepads() const { return pads_; }  // in order of plugging in

private:
    bool acceptQueued(const InputEvent& e);
    void apply(const InputEvent& e);
    static bool validKey(int code) { return code > 0 && code < kKeyCodes; }

    // What the queue has seen, used to drop repeats before they reach a frame.
    bool queuedPointerDown_ = false;
    bool queuedRightDown_ = false;
    std::bitset<kKeyCodes> queuedKeys_;
    std::vector<std::int64_t> queuedTouches_;

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> frameEvents_;
    Point pointer_;
    bool pointerDown_ = false;
    bool rightDown_ = false;
    int presses_ = 0;
    int releases_ = 0;
    double wheel_ = 0;
    std::vector<Touch> touches_;
    std::bitset<kKeyCodes> keys_;
    std::bitset<kKeyCodes> pressed_;
    std::bitset<kKeyCodes> released_;
    std::string typed_;
    std::vector<Gamepad> pads_;
};

}  // namespace rt
