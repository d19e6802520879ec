#pragma once
// The physics' one way into the scene: named children of the greens and point tests against
// drawn shapes. Everything the ball, the walls and the zones ask of the runtime goes through
// here, so a faster runtime query changes this file only.
//
// Points are in the hit-test space: the space the hidden greens (`PlayField::floors`) are placed
// in, where a model point (x, y) lies at (GlobalX(x), GlobalY(y)).

#include <string_view>

namespace rt {
class Clip;
class Container;
class DisplayObject;
}  // namespace rt

namespace nf::greens {

// The first child of `parent` named `name`, not owned (the tree keeps it); null when `parent` is
// null, holds no children or has no such child.
rt::DisplayObject* Child(const rt::DisplayObject* parent, std::string_view name);
rt::DisplayObject* Child(const rt::Container* parent, std::string_view name);
rt::Clip* ClipChild(const rt::DisplayObject* parent, std::string_view name);
// The clip at a dotted path of child names below `root` ("l3.mov.zones"); null when a step is
// missing or the last is no clip.
rt::Clip* ClipAt(const rt::Container* root, std::string_view path);

// Whether the hit-test point (x, y) lies inside `object`'s drawn shapes (its bounding box is
// tried first). `floors` is the hidden greens the object belongs to.
bool ShapeContains(const rt::DisplayObject& object, const rt::DisplayObject& floors, double x, double y);

}  // namespace nf::greens
