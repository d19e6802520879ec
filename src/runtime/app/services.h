#pragma once
// Everything the runtime hands the game when it starts. The loop that runs the game owns all of
// it and keeps it alive until the game is gone.

namespace rt {

class Clock;
class Host;
class Input;
class LoopControl;
class Random;
class SoundService;
class Stage;
class StoreService;
class Window;

struct Services {
    Stage& stage;
    StoreService& stores;
    SoundService& sound;  // the game calls its update() once a frame
    Input& input;
    Host& host;
    Window& window;
    const Clock& clock;
    Random& random;  // every random draw of the game
    LoopControl& loop;  // the frame tick and quitting
};

}  // namespace rt
