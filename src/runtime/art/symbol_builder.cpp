/*
 * Builds symbol definitions in code: clips, solid polygons and boxes, and the placements, actions
 * and labels of a clip's timeline. The place overloads all end in placeAbove, which stacks each
 * new child over the earlier ones. Actions and labels are inserted in frame order, so calls may
 * come in any order.
 */
#include "runtime/art/symbol_builder.h"

#include <algorithm>

namespace rt::symbols {

std::shared_ptr<SymbolDef> clipDef(const std::string& name, int frames) {
    auto d = std::make_shared<SymbolDef>();
    d->name = name;
    d->totalFrames = frames;
    return d;
}

std::shared_ptr<SymbolDef> polygonDef(const std::string& name, const std::vector<Point>& outline, uint32_t argb) {
    auto d = std::make_shared<SymbolDef>();
    d->name = name;
    d->kind = SymbolKind::Shape;
    ShapePath path;
    for (size_t i = 0; i < outline.size(); ++i) {
        PathCommand c;
        c.op = i == 0 ? PathCommand::Op::Move : PathCommand::Op::Line;
        c.x = outline[i].x;
        c.y = outline[i].y;
        path.commands.push_back(c);
    }
    path.commands.push_back({PathCommand::Op::Close});
    path.fill.kind = Fill::Kind::Solid;
    path.fill.argb = argb;
    // Called once the outline is complete and closed, before the path is moved into the shape.
    path.flatten();
    d->shape.paths.push_back(std::move(path));
    return d;
}

std::shared_ptr<SymbolDef> boxDef(const std::string& name, const Rect& box, uint32_t argb) {
    return polygonDef(name, {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}},
                      argb);
}

namespace {

// Depth is the number of placements so far: 0 for the first, 1 for the next. The returned
// reference points into the parent's vector, so a further placement in the same parent may
// invalidate it.
Placement& placeAbove(SymbolDef& parent, Placement p, int first, int last, const std::string& instanceName) {
    p.firstFrame = first;
    p.lastFrame = last;
    p.instanceName = instanceName;
    p.depth = static_cast<int>(parent.placements.size());
    parent.placements.push_back(std::move(p));
    return parent.placements.back();
}

}  // namespace

// Adds no key, so the caller supplies them through the returned reference. The child must not be
// null, as its name is read.
Placement& place(SymbolDef& parent, const std::shared_ptr<const SymbolDef>& child, int first, int last,
                 const std::string& instanceName) {
    Placement p;
    p.symbol = child->name;
    p.def = child;
    return placeAbove(parent, std::move(p), first, last, instanceName);
}

Placement& place(SymbolDef& parent, const std::shared_ptr<const SymbolDef>& child, int first, int last,
                 const std::string& instanceName, const Matrix& at) {
    Placement& p = place(parent, child, first, last, instanceName);
    // The one key sits on the span's first frame, so its matrix holds for the whole span.
    p.keys.push_back({first, at, {}, true});
    return p;
}

// Leaves def null, so the child is looked up by name when the library takes the parent in.
Placement& place(SymbolDef& parent, const std::string& childSymbol, int first, int last,
                 const std::string& instanceName, const Matrix& at) {
    Placement p;
    p.symbol = childSymbol;
    p.keys.push_back({first, at, {}, true});
    return placeAbove(parent, std::move(p), first, last, instanceName);
}

void act(SymbolDef& clip, int frame, FrameAction::Op op, int target, const std::string& label) {
    // Kept in frame order, as the timeline reads them; actions of one frame stay in the order given.
    const auto at = std::upper_bound(clip.actions.begin(), clip.actions.end(), frame,
                                     [](int f, const auto& a) { return f < a.first; });
    // With actions on frames 1, 3 and 5, another for frame 3 goes in just before the 5.
    clip.actions.insert(at, {frame, FrameAction{op, target, label}});
}

void label(SymbolDef& clip, int frame, const std::string& name) {
    const auto at = std::upper_bound(clip.labels.begin(), clip.labels.end(), frame,
                                     [](int f, const FrameLabel& l) { return f < l.frame; });
    clip.labels.insert(at, FrameLabel{frame, name});
}

}  // namespace rt::symbols
