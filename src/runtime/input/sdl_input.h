#pragma once
// Turns SDL's input events into the game's. Pointer and touch positions come out in stage
// coordinates. The first finger down drives the primary pointer (and SDL's own mouse events made
// from touches are dropped, so a tap is not counted twice); every finger is also a touch point
// with its id. Keys are mapped by key_codes.h and SDL's key repeats are dropped. Gamepads are
// opened as they are plugged in and closed as they go.

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <optional>
#include <vector>

#include "runtime/input/input.h"

namespace rt {

class SdlInput {
public:
    SdlInput() = default;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    // `windowToStage` maps window pixels to the stage; `windowWidth` and `windowHeight` scale
    // SDL's finger positions, which come as fractions of the window. True when `e` was input.
    bool translate(const SDL_Event& e, const Matrix& windowToStage, int windowWidth, int windowHeight,
                   Input& input);

private:
    void addPad(int deviceIndex, Input& input);
    void removePad(SDL_JoystickID id, Input& input);

    std::optional<SDL_FingerID> primaryFinger_;
    std::vector<SDL_GameController*> pads_;
};

}  // namespace rt
