// The course art's temporary borders and floor visibility, and the ball's shake.
#include <string>

#include "core/data.h"
#include "core/set.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

// The temporary border clip `name` of a floor's border layer: l<n>b.mov.temps.<name>.
std::shared_ptr<rt::Clip> TempClip(const rt::Container* greens, int floor, std::string_view name) {
    // Null greens, or a path ending in something other than a Clip, give null, which TempBorder
    // skips.
    if (!greens) return nullptr;
    const std::string path = "l" + std::to_string(floor) + "b.mov.temps." + std::string(name);
    return std::dynamic_pointer_cast<rt::Clip>(greens->find(path));
}

}  // namespace

bool Set::TempBorder(rt::Container* floors, rt::Container* visgreens, int floor, std::string_view name,
                     bool closed, int frame, bool alsovisible) {
    // A nonzero frame wins over closed: closed with frame 0 shows frame 2, closed with frame 3
    // shows frame 3.
    const int shown = frame != 0 ? frame : closed ? 2 : 1;
    if (const auto temp = TempClip(floors, floor, name)) temp->gotoAndStop(shown);
    if (alsovisible) {
        if (const auto twin = TempClip(visgreens, floor, name)) twin->gotoAndStop(shown);
    }
    // The caller gets its own flag back, even when no clip was found.
    return closed;
}

void Set::VisFloor(rt::Container* visgreens, int floor, bool visible) {
    if (!visgreens) return;
    const std::string layer = "l" + std::to_string(floor);
    // Floor 2 switches both l2 and l2b, the layer that holds the temporary borders.
    for (const std::string& name : {layer, layer + "b"}) {
        if (const auto child = visgreens->childByName(name)) child->setVisible(visible);
    }
}

// With amount 3, a draw of 0 gives -3 and 0.5 gives 0.
double Set::BallShake(double amount) { return Data::rng().next() * 2 * amount - amount; }

}  // namespace nf
