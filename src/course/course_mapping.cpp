// The course's coordinate mapping over the green projection: model space, the hidden hit-test
// floors, the flat green plane, the green layer, the camera layer and the course's screen layer.

#include "core/shell_state.h"
#include "course/course.h"
#include "runtime/scene/container.h"

namespace nf {

// Made anew from the current fields on each call, so a change of angle or scale shows in the next
// mapping.
GreenProjection Course::projection() const { return {angcos, angsin, green_yscale, green_floorgap}; }

CameraView Course::cameraView() const {
    // Without a camera clip the offset is zero, but the zoom still counts.
    return {camzoom_adjusted, camera ? camera->x() : 0, camera ? camera->y() : 0};
}

double Course::GlobalX(double x) const {
    return HitTestSpace{ShellState::screen.widthCoordinate, ShellState::screen.heightCoordinate}.globalX(x);
}

double Course::GlobalY(double y) const {
    return HitTestSpace{ShellState::screen.widthCoordinate, ShellState::screen.heightCoordinate}.globalY(y);
}

rt::Point Course::ModelToFlatCoords(double x, double y, double z) const { return projection().flat(x, y, z); }

rt::Point Course::ModelToMaskedObject(double x, double y, double z) const {
    return placement().greenLayer(ModelToFlatCoords(x, y, z));
}

void Course::ModelToMaskedObject(rt::DisplayObject& clip, double x, double y, double z) const {
    const rt::Point p = ModelToMaskedObject(x, y, z);
    clip.setPosition(p.x, p.y);
}

// Stops at the camera layer: the camera's own zoom and offset are not in this point, and FlatToUI
// is the one that adds them.
rt::Point Course::ModelToScreenPoint(double x, double y, double z) const {
    return placement().cameraLayer(ModelToFlatCoords(x, y, z));
}

void Course::FlatToUI(rt::DisplayObject& clip, rt::Point p) const {
    const rt::Point ui = cameraView().screen(placement().cameraLayer(p));
    clip.setPosition(ui.x, ui.y);
}

void Course::ModelToUI(rt::DisplayObject& clip, double x, double y, double z) const {
    FlatToUI(clip, ModelToFlatCoords(x, y, z));
}

// The point is already projected, as the ball's drawn position is, so it needs only the green's
// zoom and then the camera. With green_zoom 2, a point at 10, 20 enters the camera view as 20, 40.
void Course::Ball3DToUI(rt::DisplayObject& clip, rt::Point p) const {
    const rt::Point ui = cameraView().screen({p.x * green_zoom, p.y * green_zoom});
    clip.setPosition(ui.x, ui.y);
}

}  // namespace nf
