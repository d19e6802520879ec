#pragma once
// What the course asks of a trip's information panel (start with the modifier choice, progress,
// final result). A panel lies over the running course on top of its camera and pauses play: the
// course steps it each frame instead of the ball, until one of its buttons rebuilds the course or
// leaves it. The panels are made by the trips; a build without them opens none, and the trip
// plays on as if it had been dismissed.

#include <functional>
#include <memory>

#include "runtime/scene/container.h"

namespace nf {

class Course;

class TripPanel : public rt::Container {
public:
    // The panel's visible container; hidden while the profile page lies over the panel.
    virtual rt::DisplayObject& cont() = 0;
    // Once a frame while it is open and its container shows.
    virtual void update(Course& course) = 0;
    // Builds the panel's navigation again (after the profile page closed).
    virtual void Setups(Course& course, bool refresh) = 0;
};

// Makes the panel of one view (an AbInfo id) over `course`; null when the view has no panel.
using TripPanelMaker = std::function<std::shared_ptr<TripPanel>(Course& course, int view)>;

}  // namespace nf
