/*
 * Looks up parts of the greens by name and tests points against their shapes; a failed lookup
 * gives null, which the next lookup accepts, so calls can be chained.
 */
#include "physics/greens_query.h"

#include "runtime/scene/clip.h"
#include "runtime/scene/container.h"

namespace nf::greens {

rt::DisplayObject* Child(const rt::DisplayObject* parent, std::string_view name) {
    // A dynamic_cast of a null pointer gives null, so a null parent and one that cannot hold
    // children leave by the same path.
    const auto* container = dynamic_cast<const rt::Container*>(parent);
    return container ? container->childNamed(name) : nullptr;
}

rt::DisplayObject* Child(const rt::Container* parent, std::string_view name) {
    return parent ? parent->childNamed(name) : nullptr;
}

rt::Clip* ClipAt(const rt::Container* root, std::string_view path) {
    return root ? dynamic_cast<rt::Clip*>(root->descendantNamed(path)) : nullptr;
}

rt::Clip* ClipChild(const rt::DisplayObject* parent, std::string_view name) {
    return dynamic_cast<rt::Clip*>(Child(parent, name));
}

bool ShapeContains(const rt::DisplayObject& object, const rt::DisplayObject& floors, double x, double y) {
    // The hidden greens may sit inside a tree or stand alone, where their parent's space is the root's.
    if (const rt::Container* space = floors.parent()) return object.hitTestPoint({x, y}, *space, true);
    return object.hitTestPoint(x, y, true);
}

}  // namespace nf::greens
