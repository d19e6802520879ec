/*
 * Edits the ordered child list of a scene node and keeps each child's parent pointer, the name
 * index and the node's revision in step with it. The public edits check their arguments, trace
 * calls they can't carry out, then insert, erase or reorder. childListChanged runs last, when list
 * and index agree again. Name lookups rely on the index holding the first child of each name, so
 * code that changes children_ must update names_ too.
 */
#include "runtime/scene/container.h"

#include <algorithm>
#include <string>

#include "runtime/scene/trace.h"

namespace rt {

Container::~Container() {
    // Children held elsewhere outlive us; they must not point at a parent that is gone.
    for (const auto& c : children_) c->attachedTo(nullptr);
}

Container::Child Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Container::Child Container::childByName(std::string_view name) const {
    DisplayObject* c = childNamed(name);
    return c ? c->ptr() : nullptr;
}

Container::Child Container::find(std::string_view path) const {
    DisplayObject* found = descendantNamed(path);
    return found ? found->ptr() : nullptr;
}

// Takes one step per loop: "a.b.c" looks up "a" here, then "b" in that child, then "c". Every step
// but the last must be a container. An empty path or an empty step looks for a child whose name is
// empty.
DisplayObject* Container::descendantNamed(std::string_view path) const {
    const Container* here = this;
    while (true) {
        size_t dot = 0;
        while (dot < path.size() && path[dot] != '.') ++dot;  // paths are short: no library call
        DisplayObject* found = here->childNamed(path.substr(0, dot));
        if (!found || dot == path.size()) return found;
        path.remove_prefix(dot + 1);
        here = found->asContainer();
        if (!here) return nullptr;
    }
}

int Container::childIndex(const DisplayObject& child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) return static_cast<int>(i);
    }
    return -1;
}

// Climbs from the descendant to its root, so the cost is its depth and not the size of this
// subtree.
bool Container::contains(const DisplayObject& descendant) const {
    for (const DisplayObject* o = &descendant; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

void Container::addChild(const Child& child) { addChildAt(child, numChildren()); }

void Container::addChildAt(const Child& child, int index) {
    if (!child) {
        trace("addChild: no object given to " + name());
        return;
    }
    // The climb starts at this object, so it catches both adding an object to itself and adding an
    // ancestor to its own descendant. Either would close a loop, and every walk up the parents
    // would then run for ever.
    for (const DisplayObject* o = this; o; o = o->parent()) {
        if (o == child.get()) {
            trace("addChild: " + child->name() + " would contain itself");
            return;
        }
    }
    if (child->parent() == this) {
        // The child is already counted, so the last place it can take is numChildren() - 1. This
        // path keeps the parent link and only reorders.
        setChildIndex(*child, std::min(index, numChildren() - 1));
        return;
    }
    // The old parent lets go first, so its index, revision and childListChanged are done before
    // the child gets a new parent.
    if (Container* old = child->parent()) old->removeChild(*child);
    insertChildRaw(child, std::clamp(index, 0, numChildren()));
    childListChanged();
}

void Container::removeChild(const DisplayObject& child) {
    const int i = childIndex(child);
    if (i < 0) {
        trace("removeChild: " + child.name() + " is not a child of " + name());
        return;
    }
    // The returned share is dropped here. If the list held the last one, the child is destroyed
    // and the caller's reference to it ends with this call.
    removeChildAt(i);
}

Container::Child Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        trace("removeChildAt: no child " + std::to_string(index) + " in " + name());
        return nullptr;
    }
    Child c = children_[static_cast<size_t>(index)];
    eraseChildRaw(index);
    childListChanged();
    return c;
}

void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

void Container::setChildIndex(const DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0) {
        trace("setChildIndex: " + child.name() + " is not a child of " + name());
        return;
    }
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to) return;
    const auto first = children_.begin();
    if (from < to) {
        // Moving up: in A B C D, taking A from 0 to 2 rotates the first three places left by one
        // and gives B C A D.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        // Moving down: in A B C D, taking D from 3 to 1 rotates the last three places right by one
        // and gives A D B C.
        std::rotate(first + to, first + from, first + from + 1);
    }
    // The other children keep their order among themselves, so only the moved child's name can
    // have a new first carrier.
    indexReordered(child);
    invalidate();
    childListChanged();
}

void Container::swapChildren(const DisplayObject& a, const DisplayObject& b) {
    const int i = childIndex(a);
    const int j = childIndex(b);
    if (i < 0 || j < 0) {
        trace("swapChildren: " + (i < 0 ? a.name() : b.name()) + " is not a child of " + name());
        return;
    }
    swapChildrenAt(i, j);
}

void Container::swapChildrenAt(int i, int j) {
    if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren()) {
        trace("swapChildrenAt: index out of range in " + name());
        return;
    }
    if (i == j) return;
    std::swap(children_[static_cast<size_t>(i)], children_[static_cast<size_t>(j)]);
    // Both moved, and each passed the children between them, so both names are looked at again.
    indexReordered(*children_[static_cast<size_t>(i)]);
    indexReordered(*children_[static_cast<size_t>(j)]);
    invalidate();
    childListChanged();
}

// The index must lie in 0..numChildren() and the child must have no other parent; neither is
// checked here. The list is changed before the name index, which reads positions from it.
void Container::insertChildRaw(const Child& child, int index) {
    children_.insert(children_.begin() + index, child);
    indexAdded(*child, static_cast<size_t>(index));
    child->attachedTo(this);
    invalidate();
}

void Container::eraseChildRaw(int index) {
    // This copy keeps the child alive through the calls below when the list held the last share.
    const Child c = children_[static_cast<size_t>(index)];
    children_.erase(children_.begin() + index);
    // Runs after the erase, so a search for the next carrier of the name can't find the child that
    // is leaving.
    indexRemoved(*c);
    c->attachedTo(nullptr);
    invalidate();
}

// --- name index ---
// Most names are carried by one child, so most changes touch one entry; only a name carried by
// several children needs the list walked to find which of them comes first.

void Container::indexAdded(DisplayObject& child, size_t at) {
    NameIndex::Entry& e = names_.at(child.name());
    // With the name already in use, the new child comes first only if no child below it carries
    // the name. Stopping before `at` keeps the child from matching itself.
    if (e.count++ > 0) {
        for (size_t i = 0; i < at; ++i) {
            if (children_[i]->name() == child.name()) return;  // an earlier one stays first
        }
    }
    e.first = &child;
}

void Container::indexRemoved(const DisplayObject& child) { forget(child, child.name()); }

// The caller must already have taken the child off the list or given it its new name, or
// refindFirst could pick it again. When another child is first, losing this one only lowers the
// count.
void Container::forget(const DisplayObject& child, const std::string& name) {
    NameIndex::Entry* e = names_.find(name);
    if (!e) return;
    if (--e->count == 0) {
        names_.erase(name);
    } else if (e->first == &child) {
        refindFirst(*e, name);
    }
}

void Container::indexReordered(const DisplayObject& moved) {
    NameIndex::Entry* e = names_.find(moved.name());
    if (e && e->count > 1) refindFirst(*e, moved.name());
}

void Container::childRenamed(DisplayObject& child, const std::string& oldName) {
    // The child already carries its new name here, so the old one is passed in and indexAdded
    // reads the new one from the child. Its place in the list stays the same.
    forget(child, oldName);
    indexAdded(child, static_cast<size_t>(childIndex(child)));
}

// Callers come here only while the count is above zero, so a match exists.
void Container::refindFirst(NameIndex::Entry& e, std::string_view name) {
    for (const auto& c : children_) {
        if (c->name() == name) {
            e.first = c.get();
            return;
        }
    }
}

}  // namespace rt
