#pragma once
// The contract between the runtime and the game it runs. The game knows the runtime only through
// the Services it is given; the runtime knows the game only through this interface.

#include <string>
#include <string_view>

namespace rt {

struct Services;

class Game {
public:
    virtual ~Game() = default;

    // Each command-line option the runtime does not know ("--name", "value"), in the order given,
    // before start(). The answer is "" when the game takes it, else the message the program exits
    // with (status 2). `headless` tells which of the two programs runs the game.
    virtual std::string option(std::string_view name, std::string_view value, bool headless) {
        return "unknown option " + std::string(name);
    }

    // Once, before the first frame; `services` outlives the game.
    virtual void start(Services& services) = 0;
    // Once per frame while the frame tick is in (LoopControl).
    virtual void frame() = 0;

    // The application came to the front (focus gained, restored) or went to the back (focus
    // lost, minimised). Each comes only after the other.
    virtual void activated() {}
    virtual void deactivated() {}
    // The user asked to close the window. True: the game takes over (and quits through
    // LoopControl when it is ready); false: the run ends after this frame.
    virtual bool closeRequested() { return false; }
};

}  // namespace rt
