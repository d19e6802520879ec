#include "coursecode/course1_holes.h"

namespace nf {
namespace {

// holefloor, holezp, holepar, flagpoint, flagheight, launchfloor, launchzp, launchxv, launchyv,
// launchzv, greenxp, greenyp, greensc. Holes that keep the previous hole's green view repeat it;
// party2 lowers the view by 30 from party1's.
constexpr HoleTable kHoles{{
    HoleRow(4, 400, 5, false, 50, 1, 150, 0, 0, 0, -2, 60, 1),           // inflatable1
    HoleRow(7, 690, 7, false, 50, 3, 300, 0, 0, 0, -2, 95, 1),           // inflatable2
    HoleRow(2, 200, 6, false, 50, 1, 150, 0, 0, 0, -44, 55, 1),          // inflatable3
    HoleRow(2, 200, 7, true, 50, 2, 200, 0, -3.5, 0, -53, 55, 1),        // topiary1
    HoleRow(2, 200, 6, true, 40, 2, 230, 0, 3.75, 12, -53, 55, 1),       // topiary2
    HoleRow(3, 305, 6, true, 50, 4, 400, 0, 0, 0, -53, 55, 1),           // topiary3
    HoleRow(3, 300, 6, true, 50, 5, 505, 0.05, 0.5, 7, -53, 70, 1),      // party1
    HoleRow(5, 500, 6, true, 50, 6, 605, -2.23, 0, 14, -53, 100, 1),     // party2
    HoleRow(9, 900, 6, true, 50, 3, 300, 0, 0, 0, 0, 136, 1),            // party3
    HoleRow(8, 800, 6, false, 50, 4, 400, 0, 0, -1, 0, 136, 1),          // statue1
    HoleRow(8, 800, 6, false, 50, 3, 310, 0, 0, 5, 0, 136, 1),           // statue2
    HoleRow(8, 800, 6, false, 50, 4, 350, 0, 0, -1, 0, 136, 1),          // statue3
    HoleRow(4, 400, 6, true, 50, 6, 400, 0, 0, -4, 0, 106, 1),           // mining1
    HoleRow(4, 400, 5, true, 50, 4, 400, 0, 0, -5, 0, 106, 1),           // mining2
    HoleRow(4, 400, 7, false, 25, 4, 400, 0, 0, -5, -54, 47, 1),         // mining3
    HoleRow(3, 300, 6, true, 50, 4, 400, 0, 2, 0, 0, 36, 1),             // war1
    HoleRow(3, 300, 6, true, 25, 8, 800, 0, 0, 0, 0, 36, 1),             // war2
    HoleRow(7, 606, 6, true, 50, 9, 1030, 0, 0, 0, 0, 180, 1),           // war3
}};

constexpr CoreTints kCoreTints{{
    {1, 1, 1, 91, -42, -255},
    {0, 0.57, 0.42, 0, 0, 0},
    {1, 1, 1, 56, 54, -13},
    {1, 1, 1, 217, 61, -255},
    {1, 1, 1, -131, -137, -161},
    {-0.25, 1, 1, 255, -22, -67},
}};

}  // namespace

HoleTable& Course1_Holes::data(HoleTable& table) {
    table = kHoles;
    return table;
}

void Course1_Holes::tintcore(int core, rt::DisplayObject& clip) {
    ApplyCoreTint(kCoreTints, core, clip);
}

}  // namespace nf
