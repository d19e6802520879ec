// The hole flag of the course's screen layer: over the hole (or a controller's waypoint), held
// to the screen margin on the line from the ball when the hole is off screen, rising while the
// ball rests.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/set.h"
#include "core/shell_state.h"
#include "coursecode/course_control_base.h"
#include "course/course.h"
#include "course/flag_margin.h"
#include "enums/courses.h"
#include "enums/play.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"
#include "runtime/text/text_field.h"

namespace nf {

// Null for an index outside the course, so once current_hole reaches holeTot only a waypoint can
// give the flag a target.
rt::DisplayObject* Course::GetHoleMov(int hole) {
    if (hole < 0 || hole >= holeTot) return nullptr;
    const int floor = abstractmode ? 4 : static_cast<int>(holes[hole][HParam::holefloor]);
    return Zones::GetClip(*this, floor, "hole01");
}

// The clip must already be in screen coordinates, as ModelToUI() leaves it, because it is compared
// with the ball's screen position.
bool Course::KeepToMargin(rt::DisplayObject& clip) const {
    const MarginResult r = nf::KeepToMargin({clip.x(), clip.y()}, {xpball_screen, ypball_screen},
                                            ShellState::screen.widthCoordinate * 0.5);
    clip.setPosition(r.position.x, r.position.y);
    return r.moved;
}

// Position and holeoutside are updated on every call with a target, even while the ball moves;
// only the drawing waits for rest.
void Course::FlagPole() {
    if (!holeflag) return;
    holeoutside = false;
    rt::DisplayObject* waypoint = animcontrol && animcontrol->waypoint ? animcontrol->waypoint.get() : nullptr;
    rt::DisplayObject* target = waypoint ? waypoint : GetHoleMov(current_hole);
    const bool allowed = target && (flagpoint || waypoint);
    const int row = std::max(0, std::min(holeTot - 1, current_hole));
    if (allowed) {
        // A waypoint stands on the base of the hole's floor, so floor 3 gives 300, while the hole
        // uses its own stored height.
        const double height = abstractmode ? 400 + (animcontrol ? animcontrol->holezoffset : 0)
                              : waypoint   ? holes[row][HParam::holefloor] * 100
                                           : holes[row][HParam::holezp];
        ModelToUI(*holeflag, target->x(), target->y(), height);
        holeoutside = KeepToMargin(*holeflag);
    }
    if (mode != Mode::resting) {
        // Hiding the flag here also makes the next resting call take a set-up branch below, so it
        // rises or fades in afresh after each shot.
        holeflag->setVisible(false);
        return;
    }
    rt::DisplayObject* banner = holeflag->childNamed("flag");
    rt::DisplayObject* stick = holeflag->childNamed("stick");
    rt::DisplayObject* spot = holeflag->childNamed("spot");
    // One slow wave, about 25 frames long, drives both the ring, between 0.75 and 0.95, and the
    // stick's sway.
    const double c = std::cos(sessionFrame * 0.25);
    if (auto* bannerBox = dynamic_cast<rt::Container*>(banner))
        if (rt::DisplayObject* ring = bannerBox->childNamed("ring")) ring->setScale(0.85 + 0.1 * c);
    const double topEdge = static_cast<std::int32_t>(-562.5 + 80);
    if (allowed && !holeoutside) {
        // The spot's visibility records which of the two looks is showing: visible over the hole,
        // hidden otherwise. A mismatch means the look has changed and must be set up again.
        if (!holeflag->visible() || (spot && !spot->visible())) {
            holeflag->setVisible(true);
            holeflag->setAlpha(1);
            if (spot) spot->setVisible(true);
            if (banner) banner->setY(-10);
            if (stick) {
                stick->setScaleX(1.5);
                stick->setScaleY(0.02);
            }
            flagheight = 0;
        } else {
            const double goal = abstractmode ? 40 : waypoint ? 25 : holes[row][HParam::flagheight];
            // Each call covers 15% of the remaining distance: towards 40 the height goes 0, 6,
            // 11.1.
            if (static_cast<int>(flagheight) != static_cast<int>(goal)) flagheight += (goal - flagheight) * 0.15;
            if (banner) {
                banner->setY(-10 - 1.68 * flagheight * camzoom_adjusted);
                // The flag's top never goes above the margin under the screen's top edge.
                if (holeflag->y() + banner->y() * holeflag->scaleY() < topEdge)
                    banner->setY((topEdge - holeflag->y()) / holeflag->scaleY());
                // The stick is stretched after the banner has been limited, so it ends at the
                // banner's final place. The factor is negative because up is negative y.
                if (stick) {
                    const double k = 1.5 + 1.5 * ShellState::screenRange;
                    stick->setScaleY((banner->y() - stick->y() + k + c * k) * -0.0126);
                }
            }
        }
    } else {
        if (!holeflag->visible() || (spot && spot->visible())) {
            holeflag->setVisible(true);
            holeflag->setAlpha(0);
            holeflag->setPosition(90 * holeflag->scaleX(), 120 * holeflag->scaleY());
            if (banner) banner->setY(0);
            if (stick) stick->setScaleY(0);
            if (spot) spot->setVisible(false);
        }
        // Full opacity takes 20 calls from zero.
        holeflag->setAlpha(std::min(1.0, holeflag->alpha() + 0.05));
    }
    FlagTab();
}

void Course::FlagTab() {
    auto* banner = holeflag->descendantNamed<rt::Clip>("flag");
    auto* num = dynamic_cast<rt::TextField*>(holeflag->descendantNamed("flag.num"));
    const std::string text = std::to_string(current_hole + 1);
    // The number already shown acts as the record of the last update, so the tab is rewritten only
    // when the hole changes. PrepareFlag() empties it to force the first write.
    if (!banner || !num || num->text() == text) return;
    banner->gotoAndStop(FlagFrameForHole(current_hole + 1));
    Set::TextBox(num, text, 0x333333);
    auto* tab = banner->descendantNamed<rt::Clip>("flagpoletab");
    if (!tab) return;
    tab->setVisible(!relicmode);
    if (relicmode) return;
    const int row = std::clamp(current_hole, 0, holeTot - 1);
    const int par = abstractmode ? tripHolePar() : static_cast<int>(holes[row][HParam::holepar]);
    // Frames count from 1 and the first stands for par 0, so par 3 is frame 4.
    if (auto* parnum = tab->descendantNamed<rt::Clip>("parnum")) parnum->gotoAndStop(par + 1);
}

}  // namespace nf
