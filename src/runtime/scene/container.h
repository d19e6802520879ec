#pragma once
// A display object with ordered children. Index 0 is drawn first (at the bottom).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/scene/display_object.h"
#include "runtime/scene/name_index.h"

namespace rt {

class Container : public DisplayObject {
public:
    using Child = std::shared_ptr<DisplayObject>;
    ~Container() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Child>& children() const { return children_; }
    Child childAt(int index) const;  // null out of range
    Child childByName(std::string_view name) const;  // first child of that name, or null
    // Dotted path of child names, such as "masked.balldrop.ball"; null when any step is missing.
    Child find(std::string_view dottedPath) const;
    template <class T>
    std::shared_ptr<T> childAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(childByName(name));
    }
    // The same lookups without taking a share, for code that asks thousands of times a frame (the
    // zone tests). A pointer stays good while the object stays in the tree; hold a Child to keep it
    // longer. Names are found through an index, not by comparing every child.
    DisplayObject* childNamed(std::string_view name) const {
        const NameIndex::Entry* e = names_.find(name);
        return e ? e->first : nullptr;
    }
    template <class T>
    T* childNamed(std::string_view name) const {
        return as<T>(childNamed(name));
    }
    DisplayObject* descendantNamed(std::string_view dottedPath) const;
    template <class T>
    T* descendantNamed(std::string_view dottedPath) const {
        return as<T>(descendantNamed(dottedPath));
    }
    const Container* asContainer() const override { return this; }
    int childIndex(const DisplayObject& child) const;  // -1 when not a child
    bool contains(const DisplayObject& descendant) const;  // itself or any descendant

    // Adding a child that has another parent moves it here. Indices clamp to [0, numChildren].
    void addChild(const Child& child);
    void addChildAt(const Child& child, int index);
    void removeChild(const DisplayObject& child);  // not a child: traced, nothing happens
    Child removeChildAt(int index);
    void removeChildren();  // last first
    void setChildIndex(const DisplayObject& child, int index);
    void swapChildren(const DisplayObject& a, const DisplayObject& b);
    void swapChildrenAt(int i, int j);

protected:
    // Timeline placement hooks for Clip: insert without the usual "moved from a parent" checks.
    void insertChildRaw(const Child& child, int index);
    void eraseChildRaw(int index);
    virtual void childListChanged() {}

private:
    friend class DisplayObject;  // tells the index when a child is renamed
    template <class T>
    static T* as(DisplayObject* o) {
        if constexpr (std::is_same_v<T, Container>) {
            return o ? const_cast<Container*>(o->asContainer()) : nullptr;  // o itself is not const
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    void indexAdded(DisplayObject& child, size_t at);
    void indexRemoved(const DisplayObject& child);
    void indexReordered(const DisplayObject& moved);
    void childRenamed(DisplayObject& child, const std::string& oldName);
    void forget(const DisplayObject& child, const std::string& name);  // one child less carries `name`
    void refindFirst(NameIndex::Entry& e, std::string_view name);

    std::vector<Child> children_;
    NameIndex names_;
};

}  // namespace rt
