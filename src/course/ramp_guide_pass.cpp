// The ramp guides as the zone passes feed them: each relief zone's field is traced while the
// hole's guides are not done; a pass that drew anything marks them done, so later passes neither
// clear nor trace them again. Only holes on the plain green trace anything (RampGuides.active).
#include "core/shell_state.h"
#include "course/course.h"
#include "physics/height_field.h"

namespace nf {

void Course::RampGuideScan(const HeightField& calc, rt::DisplayObject& zone, int floor, double height) {
    if (!guides || guides->done || !guides->active || !floors) return;
    guides->GridScan([&calc](double dx, double dy) { return calc.at(dx, dy).e; }, projection(),
                     HitTestSpace{ShellState::screen.widthCoordinate, ShellState::screen.heightCoordinate}, *floors, zone, floor,
                     height);
}

void Course::RampGuidesBeginPass() {
    if (guides && !guides->done) guides->ClearLine();
}

void Course::RampGuidesEndPass() {
    if (guides && guides->drawn) guides->done = true;
}

}  // namespace nf
