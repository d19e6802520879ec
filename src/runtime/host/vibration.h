#pragma once
// The impact pulse. A desktop has nothing to shake, so here the pulse is prepared and counted, which
// is all the game and its tests need to see.

namespace rt {

class Vibration {
public:
    bool supported() const { return true; }
    // Readies the pulse so that the next one comes without delay.
    void prepare() { ++prepares_; }
    void pulse() { ++pulses_; }
    int prepares() const { return prepares_; }
    int pulses() const { return pulses_; }

private:
    int prepares_ = 0;
    int pulses_ = 0;
};

}  // namespace rt
