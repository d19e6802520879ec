#pragma once
// The root of the scene. Its space is the design area (2436 x 1125 by default); the backends map it
// onto the window or the snapshot size.

#include "runtime/scene/container.h"

namespace rt {

class Stage : public Container {
public:
    Stage(double designWidth = 2436, double designHeight = 1125);
    double designWidth() const { return designWidth_; }
    double designHeight() const { return designHeight_; }
    // The area the backends show; a game whose layout follows the screen's shape sets it to match.
    void setDesignSize(double width, double height);

    // One tick of every timeline on the stage: see stage.cpp for the order.
    void advanceTimelines();

private:
    double designWidth_;
    double designHeight_;
};

}  // namespace rt
