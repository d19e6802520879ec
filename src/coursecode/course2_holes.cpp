#include "coursecode/course2_holes.h"

namespace nf {
namespace {

// holefloor, holezp, holepar, flagpoint, flagheight, launchfloor, launchzp, launchxv, launchyv,
// launchzv, greenxp, greenyp, greensc. Holes that keep the previous hole's green view repeat it.
constexpr HoleTable kHoles{{
    HoleRow(1, 100, 6, true, 25, 6, 605, 0, 0, 0, -61, 97, 1),           // holiday1
    HoleRow(1, 110, 6, true, 30, 2, 210, 0, 0, 0, -61, 97, 1),           // holiday2
    HoleRow(8, 800, 6, true, 25, 8, 845, 0, 0, -5, -61, 97, 1),          // holiday3
    HoleRow(4, 400, 6, true, 30, 4, 440, 0, 0, 8, 0, 122, 1),            // golf1
    HoleRow(4, 400, 7, true, 15, 4, 430, 0.45, 2.2, 5, 0, 122, 1),       // golf2
    HoleRow(4, 400, 6, true, 25, 4, 410, 0, 0, -10, 0, 122, 1),          // golf3
    HoleRow(4, 390, 7, true, 45, 4, 410, 0, 0, -10, 0, 122, 1),          // ice1
    HoleRow(4, 390, 7, true, 50, 4, 410, 0, 0, -10, 0, 122, 1),          // ice2
    HoleRow(4, 390, 7, true, 40, 4, 410, 0, 0, -10, -36, 130, 1),        // ice3
    HoleRow(4, 400, 6, true, 25, 4, 450, 0, 0, -1, 6, 103, 1),           // lens1
    HoleRow(4, 400, 6, true, 25, 4, 450, 0, 0, -1, 6, 103, 1),           // lens2
    HoleRow(4, 400, 6, true, 25, 4, 450, 0, 0, -1, 6, 103, 1),           // lens3
    HoleRow(4, 400, 6, true, 45, 4, 405, 0, 0, -5, -5, 90, 1),           // utopia1
    HoleRow(9, 900, 6, true, 25, 1, 105, 0, 0, -5, 19, 108, 1),          // utopia2
    HoleRow(4, 365, 6, true, 30, 4, 1100, 0, 0, -5, 19, 108, 1),         // utopia3
    HoleRow(4, 400, 7, true, 20, 4, 405, 0, 0, -5, -1, 103, 1),          // doomsday1
    HoleRow(4, 400, 6, true, 20, 4, 405, 0, 0, -5, -23, 105, 1),         // doomsday2
    HoleRow(4, 400, 7, true, 30, 4, 405, 0, 0, -5, 0, 133, 1),           // doomsday3
}};

constexpr CoreTints kCoreTints{{
    {0.9, 1, 1, 91, 74, 47},
    {0.47, 0.95, 0.44, 0, 9, 0},
    {0.56, 0.69, 1, 86, 122, 114},
    {1, 1, 1, 110, -54, -49},
    {0.68, 0.88, 1, 0, 0, -17},
    {1, 1, 1, -130, -130, -130},
}};

}  // namespace

HoleTable& Course2_Holes::data(HoleTable& table) {
    table = kHoles;
    return table;
}

void Course2_Holes::tintcore(int core, rt::DisplayObject& clip) {
    ApplyCoreTint(kCoreTints, core, clip);
}

}  // namespace nf
