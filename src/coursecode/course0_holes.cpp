#include "coursecode/course0_holes.h"

namespace nf {
namespace {

// holefloor, holezp, holepar, flagpoint, flagheight, launchfloor, launchzp, launchxv, launchyv,
// launchzv, greenxp, greenyp, greensc. Holes that keep the previous hole's green view repeat it.
constexpr HoleTable kHoles{{
    HoleRow(4, 400, 5, true, 100, 5, 500, -0.3, 1.8, 0, 35, 135, 1),     // rainforest1
    HoleRow(6, 600, 6, true, 60, 6, 610, 0, 0, 0, 35, 135, 1),           // rainforest2
    HoleRow(3, 300, 6, true, 80, 3, 310, 0, 0, 0, 35, 135, 1),           // rainforest3
    HoleRow(5, 550, 7, true, 40, 5, 505, 0, 1.3, 0, 35, 135, 1),         // aquarium1
    HoleRow(4, 395, 6, true, 40, 4, 700, 0, 0, -10, -25, 165, 1),        // aquarium2
    HoleRow(6, 600, 6, true, 30, 4, 500, 0, 0, -5, -25, 165, 1),         // aquarium3
    HoleRow(9, 1120, 6, false, 20, 9, 900, 0, 0, 0, -2, 132, 1),         // arena1
    HoleRow(4, 400, 6, true, 90, 4, 400, 0.45, -0.45, 0, -2, 132, 1),    // arena2
    HoleRow(4, 400, 6, true, 40, 6, 640, 5.9, -2.7, 0, -2, 132, 1),      // arena3
    HoleRow(4, 400, 6, false, 80, 4, 450, 0, 0, -1, 122, 100, 0.9),      // science1
    HoleRow(4, 300, 6, true, 50, 4, 450, 0, 0, -1, 188, 81, 0.67),       // science2
    HoleRow(4, 400, 6, true, 60, 4, 450, 0, 0, -1, 178, 110, 0.75),      // science3
    HoleRow(6, 600, 6, false, 30, 6, 605, 0, 0, 5, 117, 170, 1),         // cloudcity1
    HoleRow(1, 100, 6, false, 25, 9, 1500, 0, 0, -35, 117, 140, 1),      // cloudcity2
    HoleRow(3, 300, 7, true, 30, 4, 400, 1.1, -3.41, 0, 117, 107, 1),    // cloudcity3
    HoleRow(8, 800, 6, false, 45, 9, 1100, 0, 0, -8, 0, 130, 1),         // archive1
    HoleRow(8, 800, 6, false, 20, 9, 1100, 0, 0, -8, 0, 130, 1),         // archive2
    HoleRow(8, 800, 6, false, 50, 6, 600, 0, 0, -8, 0, 196, 1),          // archive3
}};

constexpr CoreTints kCoreTints{{
    {1, 1, 0.89, -28, -48, -76},
    {1, 1, 1, -4, 24, 47},
    {0.97, 0.91, 0.81, -26, -63, -30},
    {0.65, 0.83, 1, -39, -61, -84},
    {1, 1, 1, 50, 66, 50},
    {0.62, 1, 1, 0, 20, 0},
}};

}  // namespace

HoleTable& Course0_Holes::data(HoleTable& table) {
    table = kHoles;
    return table;
}

void Course0_Holes::tintcore(int core, rt::DisplayObject& clip) {
    ApplyCoreTint(kCoreTints, core, clip);
}

}  // namespace nf
