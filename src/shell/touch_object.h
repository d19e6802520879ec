#pragma once
// The button pick. Every screen asks once a frame for each of its buttons; of all buttons asked in
// a frame the nearest to the pointer within reach becomes the candidate, and only the previous
// frame's winner can react: it is tinted while pointed at, grows while pressed and is activated
// by its release. The shell hands the candidate over at the end of every frame.

#include <memory>

namespace rt {
class DisplayObject;
}

namespace nf {

class TouchObject {
public:
    // -1 activated (release, tap or menu-navigation confirm); 1 pressed this frame; 2 pointed at
    // (asked with click 0); -2 hovered; 0 otherwise. Act on -1 only.
    static int Touched(const std::shared_ptr<rt::DisplayObject>& button, int click = -1,
                       bool hover = true, bool skewed = false);
    // Distance from the pointer to the button's box; 0 inside, 1000000 for a hidden button.
    static double getBoundsDist(const rt::DisplayObject& button, bool skewed = false);

    static constexpr double kHiddenDistance = 1000000;
    // Larger side of a held button grows by this many units on the screen.
    static constexpr double kHeldGrowth = 8;
    static constexpr int kHoverTint = 0xFFFFCC;
    static constexpr double kHoverTintAmount = 0.4;
};

}  // namespace nf
