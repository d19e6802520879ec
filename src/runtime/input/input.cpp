/*
 * Collects backend events between frames and replays them as one frame's input. push filters each
 * event through acceptQueued, which tracks the held state as of the end of the queue; beginFrame
 * then takes over the queue and runs apply on each event to update what the game reads. The two
 * sets of state are separate because the queue runs ahead of the frame: a press can be queued
 * while pointerDown() is still false. apply relies on the filter and does not check the range of
 * key, button or axis codes itself.
 */
#include "runtime/input/input.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {

template <class T>
auto findById(std::vector<T>& items, std::int64_t id) {
    return std::find_if(items.begin(), items.end(), [id](const T& t) { return t.id == id; });
}

}  // namespace

// Accepting an event also changes the queued state, so this must run exactly once for each event,
// in arrival order.
bool Input::acceptQueued(const InputEvent& e) {
    switch (e.kind) {
        case InputKind::PointerDown:
            // exchange returns the old flag: the first down finds false and is accepted, a second
            // finds true and is dropped.
            return !std::exchange(queuedPointerDown_, true);
        case InputKind::PointerUp:
            return std::exchange(queuedPointerDown_, false);
        case InputKind::RightDown:
            return !std::exchange(queuedRightDown_, true);
        case InputKind::RightUp:
            return std::exchange(queuedRightDown_, false);
        case InputKind::KeyDown:
            // The range check comes first because bitset::test throws for a position past its end.
            if (!validKey(e.code) || queuedKeys_.test(e.code)) return false;
            queuedKeys_.set(e.code);
            return true;
        case InputKind::KeyUp:
            if (!validKey(e.code) || !queuedKeys_.test(e.code)) return false;
            queuedKeys_.reset(e.code);
            return true;
        case InputKind::TouchDown: {
            const auto it = std::find(queuedTouches_.begin(), queuedTouches_.end(), e.id);
            if (it != queuedTouches_.end()) return false;
            queuedTouches_.push_back(e.id);
            return true;
        }
        case InputKind::TouchMove:
            return std::find(queuedTouches_.begin(), queuedTouches_.end(), e.id) != queuedTouches_.end();
        case InputKind::TouchUp: {
            const auto it = std::find(queuedTouches_.begin(), queuedTouches_.end(), e.id);
            if (it == queuedTouches_.end()) return false;
            queuedTouches_.erase(it);
            return true;
        }
        case InputKind::PadButtonDown:
        case InputKind::PadButtonUp:
            // Only the range is checked, since apply uses the code as an array index. Repeats pass
            // and just store the same value again.
            return e.code >= 0 && e.code < static_cast<int>(PadButton::Count);
        case InputKind::PadAxis:
            return e.code >= 0 && e.code < static_cast<int>(PadAxis::Count);
        case InputKind::Text:
            return !e.text.empty();
        default:
            return true;
    }
}

void Input::push(InputEvent event) {
    if (acceptQueued(event)) queue_.push_back(std::move(event));
}

void Input::beginFrame() {
    frameEvents_.clear();
    // The swap hands the events over without copying and leaves queue_ empty, so what events()
    // returned last frame is replaced here.
    frameEvents_.swap(queue_);
    // Only per-frame values are reset; the pointer, held keys, touches and pads carry over.
    presses_ = releases_ = 0;
    wheel_ = 0;
    pressed_.reset();
    released_.reset();
    typed_.clear();
    for (const InputEvent& e : frameEvents_) apply(e);
}

void Input::apply(const InputEvent& e) {
    switch (e.kind) {
        case InputKind::PointerDown:
            pointer_ = e.position;
            pointerDown_ = true;
            ++presses_;
            break;
        case InputKind::PointerMove:
            pointer_ = e.position;
            break;
        case InputKind::PointerUp:
            pointer_ = e.position;
            pointerDown_ = false;
            ++releases_;
            break;
        case InputKind::RightDown:
            rightDown_ = true;
            break;
        case InputKind::RightUp:
            rightDown_ = false;
            break;
        case InputKind::Wheel:
            wheel_ += e.value;
            break;
        case InputKind::TouchDown:
            // Position and start begin equal; moves change only the position, so their difference
            // is the drag so far.
            touches_.push_back({e.id, e.position, e.position});
            break;
        case InputKind::TouchMove:
            if (const auto it = findById(touches_, e.id); it != touches_.end()) it->position = e.position;
            break;
        case InputKind::TouchUp:
            // erase keeps the remaining touches in order of arrival.
            if (const auto it = findById(touches_, e.id); it != touches_.end()) touches_.erase(it);
            break;
        case InputKind::KeyDown:
            keys_.set(e.code);
            pressed_.set(e.code);
            break;
        case InputKind::KeyUp:
            // pressed_ is left alone, so a key tapped between two frames reads as pressed and
            // released but not down.
            keys_.reset(e.code);
            released_.set(e.code);
            break;
        case InputKind::Text:
            typed_ += e.text;
            break;
        case InputKind::PadAdded:
            // A pad announced twice keeps its current buttons and axes.
            if (findById(pads_, e.id) == pads_.end()) pads_.push_back({e.id, {}, {}});
            break;
        case InputKind::PadRemoved:
            if (const auto it = findById(pads_, e.id); it != pads_.end()) pads_.erase(it);
            break;
        case InputKind::PadButtonDown:
        case InputKind::PadButtonUp:
            if (const auto it = findById(pads_, e.id); it != pads_.end())
                it->buttons[e.code] = e.kind == InputKind::PadButtonDown;
            break;
        case InputKind::PadAxis:
            if (const auto it = findById(pads_, e.id); it != pads_.end()) it->axes[e.code] = e.value;
            break;
    }
}

// An out-of-range code reads as false here and in the two queries below, instead of making test
// throw.
bool Input::keyDown(int code) const { return validKey(code) && keys_.test(code); }
bool Input::keyPressed(int code) const { return validKey(code) && pressed_.test(code); }
bool Input::keyReleased(int code) const { return validKey(code) && released_.test(code); }

}  // namespace rt
