#pragma once
// The three interiors of the memorial tower that the ball drops through on the keep's second
// cloud-city hole (top on floor 9, middle on floor 5, bottom on floor 1, round the tower's axis at
// model point (-62, 114)), and the disc that reveals an interior around the ball: it grows from
// nothing when the ball comes in from outside and shrinks away once it is out again.

#include <string_view>

namespace nf {

class TowerInteriors {
public:
    static constexpr int kOutside = 0, kTop = 1, kMiddle = 2, kBottom = 3;

    // The interior a ball on `floor` at model point (x, y) is in.
    static int InteriorAt(int floor, double x, double y);

    struct Ambience {
        std::string_view loop;
        double volume;
    };
    // Follows the ball into `interior`; answers true (and the ambience to switch to) when it
    // changed. Coming in from outside starts the disc again from nothing.
    bool Enter(int interior, Ambience& ambience);
    // One frame of the disc: toward full size inside, away outside.
    void StepDisc();

    int current_interior = kOutside;
    double disc = 0;
};

}  // namespace nf
