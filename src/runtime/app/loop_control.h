#pragma once
// What the game may ask of the loop that runs it: take its frame tick out (no game frames run, as
// when the game goes to the background) and put it back, and end the run.

namespace rt {

class LoopControl {
public:
    void removeTick() { tick_ = false; }
    void addTick() { tick_ = true; }
    bool tickActive() const { return tick_; }

    // The loop ends after the frame in progress.
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    bool tick_ = true;
    bool quit_ = false;
};

}  // namespace rt
