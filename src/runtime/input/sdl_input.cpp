/*
 * Feeds SDL events to the game's Input as InputEvents. translate converts positions to stage
 * coordinates, pushes zero or more events, and returns whether the event type is one it handles,
 * even when nothing was pushed. Two things are remembered between calls: which finger acts as the
 * pointer, and the gamepads held open. addPad and removePad keep that list in step with SDL's plug
 * and unplug events, and the destructor closes what is left.
 */
#include "runtime/input/sdl_input.h"

#include <algorithm>

#include "runtime/input/key_codes.h"
#include "runtime/scene/trace.h"

namespace rt {

// The game's button and axis lists follow SDL's order, so SDL's numbers carry over.
static_assert(static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
// translate passes SDL's button and axis numbers on unconverted, so the order must match. An entry
// added or dropped ahead of the compared one shifts its number and stops the build.
static_assert(static_cast<int>(PadAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// Pads still open here are closed without a PadRemoved event.
SdlInput::~SdlInput() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

void SdlInput::addPad(int deviceIndex, Input& input) {
    SDL_GameController* const pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        trace(std::string("gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    // A device index can shift as pads come and go; the instance id stays with the pad while it is
    // plugged in, so it serves as the event id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    const bool known = std::any_of(pads_.begin(), pads_.end(), [id](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id;
    });
    if (known) {
        SDL_GameControllerClose(pad);  // the open above took a second reference
        return;
    }
    pads_.push_back(pad);
    input.push(makeInputEvent(InputKind::PadAdded, {}, id));
}

void SdlInput::removePad(SDL_JoystickID id, Input& input) {
    const auto it = std::find_if(pads_.begin(), pads_.end(), [id](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id;
    });
    // An unplug for a pad that isn't in the list pushes nothing, so a PadRemoved from here has had
    // its PadAdded.
    if (it == pads_.end()) return;
    SDL_GameControllerClose(*it);
    pads_.erase(it);
    input.push(makeInputEvent(InputKind::PadRemoved, {}, id));
}

bool SdlInput::translate(const SDL_Event& e, const Matrix& toStage, int windowWidth, int windowHeight,
                         Input& input) {
    const auto mouseAt = [&](int x, int y) { return toStage.apply({double(x), double(y)}); };
    const auto fingerAt = [&](float x, float y) {
        return toStage.apply({double(x) * windowWidth, double(y) * windowHeight});
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Right button events carry no position. Buttons other than these two push nothing but
            // still count as input.
            if (e.button.button == SDL_BUTTON_LEFT)
                input.push(makeInputEvent(down ? InputKind::PointerDown : InputKind::PointerUp, mouseAt(e.button.x, e.button.y)));
            else if (e.button.button == SDL_BUTTON_RIGHT)
                input.push(makeInputEvent(down ? InputKind::RightDown : InputKind::RightUp));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.push(makeInputEvent(InputKind::PointerMove, mouseAt(e.motion.x, e.motion.y)));
            return true;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports the opposite sign; negating it keeps positive as away
                // from the player.
                const double steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
                input.push(makeInputEvent(InputKind::Wheel, {}, 0, 0, steps));
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives fractions of the window, so x = 0.5 in a window 800 wide becomes pixel 400
            // before the stage mapping.
            const Point at = fingerAt(e.tfinger.x, e.tfinger.y);
            const SDL_FingerID finger = e.tfinger.fingerId;
            const InputKind touch = e.type == SDL_FINGERDOWN   ? InputKind::TouchDown
                                    : e.type == SDL_FINGERUP ? InputKind::TouchUp
                                                             : InputKind::TouchMove;
            // The role is held until this finger lifts. A second finger doesn't inherit it: if the
            // first lifts while the second stays down, the pointer waits for the next new finger.
            if (e.type == SDL_FINGERDOWN && !primaryFinger_) primaryFinger_ = finger;
            // An empty optional equals no finger id, so without a primary finger only the touch
            // event below is pushed.
            if (primaryFinger_ == finger) {
                const InputKind pointer = touch == InputKind::TouchDown ? InputKind::PointerDown
                                          : touch == InputKind::TouchUp ? InputKind::PointerUp
                                                                        : InputKind::PointerMove;
                input.push(makeInputEvent(pointer, at));
                if (e.type == SDL_FINGERUP) primaryFinger_.reset();
            }
            input.push(makeInputEvent(touch, at, finger));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;
            const int code = key::fromSdl(e.key.keysym.sym);
            if (code != 0) input.push(makeInputEvent(e.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp, {}, 0, code));
            return true;
        }
        case SDL_TEXTINPUT: {
            InputEvent typed = makeInputEvent(InputKind::Text);
            typed.text = e.text.text;
            input.push(std::move(typed));
            return true;
        }
        // `which` is a device index here, but an instance id on removal and in button and axis
        // events.
        case SDL_CONTROLLERDEVICEADDED:
            addPad(e.cdevice.which, input);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            removePad(e.cdevice.which, input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            input.push(makeInputEvent(e.type == SDL_CONTROLLERBUTTONDOWN ? InputKind::PadButtonDown : InputKind::PadButtonUp, {},
                             e.cbutton.which, e.cbutton.button));
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's axis runs from -32768 to 32767, so the lowest value divides to slightly under
            // -1 and needs the clamp.
            input.push(makeInputEvent(InputKind::PadAxis, {}, e.caxis.which, e.caxis.axis,
                             std::clamp(e.caxis.value / 32767.0, -1.0, 1.0)));
            return true;
        default:
            return false;
    }
}

}  // namespace rt
