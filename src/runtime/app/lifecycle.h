#pragma once
// Turns the platform's focus, minimise and close notices into the game's activated, deactivated
// and close calls. Platforms report the same change more than once (focus lost, then minimised);
// the game hears each change once.

#include "runtime/app/game.h"
#include "runtime/app/loop_control.h"

namespace rt {

class Lifecycle {
public:
    explicit Lifecycle(Game& game) : game_(game) {}

    void activate() {
        if (!active_) {
            active_ = true;
            game_.activated();
        }
    }
    void deactivate() {
        if (active_) {
            active_ = false;
            game_.deactivated();
        }
    }
    // The window's close is intercepted: the game decides, by default the run ends.
    void close(LoopControl& loop) {
        if (!game_.closeRequested()) loop.quit();
    }
    bool active() const { return active_; }

private:
    Game& game_;
    bool active_ = true;
};

}  // namespace rt
