#pragma once
// A leaf that draws a plain rectangle: enough content for tree, bounds and hit tests without art.

#include <memory>

#include "runtime/scene/display_object.h"

namespace rt::testing {

class BoxLeaf : public DisplayObject {
public:
    explicit BoxLeaf(Rect box) : box_(box) {}
    Rect contentBounds() const override { return box_; }
    void resize(Rect box) {
        box_ = box;
        invalidate();
    }

private:
    Rect box_;
};

inline std::shared_ptr<BoxLeaf> box(double x, double y, double w, double h) {
    return std::make_shared<BoxLeaf>(Rect{x, y, w, h});
}

}  // namespace rt::testing
