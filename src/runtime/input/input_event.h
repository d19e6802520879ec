#pragma once
// One input event as the backends deliver it, already in stage coordinates. Events arrive between
// frames and are handed to the game in arrival order on the next frame (see input.h).

#include <cstdint>
#include <string>

#include "runtime/scene/geom.h"

namespace rt {

enum class InputKind {
    PointerDown,  // the primary pointer: the mouse's left button, or the first finger down
    PointerMove,
    PointerUp,
    RightDown,  // the mouse's right button
    RightUp,
    Wheel,  // `value`: steps, positive away from the player
    TouchDown,  // every finger, primary or not, with its `id`
    TouchMove,
    TouchUp,
    KeyDown,  // `code`: a key code of key_codes.h
    KeyUp,
    Text,  // `text`: UTF-8 characters typed
    PadAdded,  // `id`: the gamepad's id, stable while it stays plugged in
    PadRemoved,
    PadButtonDown,  // `code`: a PadButton
    PadButtonUp,
    PadAxis,  // `code`: a PadAxis, `value`: -1 to 1 (triggers 0 to 1)
};

// Gamepad buttons and axes in the common layout (south face button first).
enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

struct InputEvent {
    InputKind kind = InputKind::PointerMove;
    Point position;  // pointer and touch events
    std::int64_t id = 0;  // touch and gamepad events
    int code = 0;  // key, pad button or pad axis
    double value = 0;  // wheel and pad axis
    std::string text;  // Text
};

inline InputEvent makeInputEvent(InputKind kind, Point at = {}, std::int64_t id = 0, int code = 0,
                                 double value = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    e.id = id;
    e.code = code;
    e.value = value;
    return e;
}

}  // namespace rt
