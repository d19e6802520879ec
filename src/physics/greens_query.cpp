#include "physics/greens_query.h"

#include "runtime/scene/clip.h"
#include "runtime/scene/container.h"

namespace nf::greens {

rt::DisplayObject* Child(const rt::DisplayObject* parent, std::string_view name) {
    const auto* container = dynamic_cast<const rt::Container*>(parent);
    if (!container) return nullptr;
    // Walked by hand rather than through childByName, which hands out an owning copy per call.
    for (const auto& child : container->children()) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

rt::Clip* ClipChild(const rt::DisplayObject* parent, std::string_view name) {
    return dynamic_cast<rt::Clip*>(Child(parent, name));
}

bool ShapeContains(const rt::DisplayObject& object, const rt::DisplayObject& floors, double x, double y) {
    // The runtime tests points in the root's space; the hidden greens may sit inside a tree.
    rt::Point p{x, y};
    if (const rt::Container* space = floors.parent()) p = space->localToGlobal(p);
    return object.hitTestPoint(p.x, p.y, true);
}

}  // namespace nf::greens
