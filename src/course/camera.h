#pragma once
// The course camera as plain state and one step per frame, kept free of the scene so the easing,
// the follow and the limits can be checked frame by frame. The course copies its fields in and
// out around the step and places its camera layer from the result. Positions are camera-layer
// units (the artwork's own: 2436 × 1125 about its centre).

#include "runtime/scene/geom.h"

namespace nf {

struct CameraState {
    double zoomMin = 1, zoomMax = 1;  // the platform's zoom range
    double zoomMult = 0;              // zoom share chosen by play and controllers, 0..1
    double zoomManual = 1;            // the player's zoom share, 0..1
    double zoom = 1, zoomTarget = 1, zoomShown = 1;
    double lag = 0;  // ease rate of zoom and position, 0..0.1
    rt::Point pos, target, targetAdjusted, targetEased;
    bool lockX = false, lockY = false;
    bool force = false;  // follow once even when the ball neither plays nor rests
};

// What one frame brings the camera.
struct CameraFrame {
    double halfWidth = 1218;  // half the screen width in coordinate units
    bool follow = false;      // the ball is in play or resting
    bool trips = false;
    bool holeOutside = false;  // trips: the hole flag is pinned to the screen margin
    rt::Point ball;            // the ball in green-layer units
    double greenZoom = 2;
    rt::Point holePoint;  // trips: where the hole lies
    bool aiming = false;
    rt::Point pull;    // the aim's pull on screen
    rt::Point spring;  // the edge push while aiming
    rt::Point pan;     // other pan offsets (right mouse, pinch, stick), used when not aiming
    bool overlayOpen = false;  // a trip overlay shows the widest zoom
};

// The camera layer's scale and position after a step.
struct CameraLayer {
    double scale = 1;
    rt::Point position;
};

// Moves `value` toward `target` by at most `step`, never past it.
double CameraLag(double value, double target, double step);
// The trips' follow: halfway from the ball to the hole, at most 200 across and 80 down.
double CameraAbstractX(double from, double to);
double CameraAbstractY(double from, double to);

// The player's zoom share after a frame of wheel notches and shoulder presses (no touch screen).
double ManualZoomStep(double manual, double wheel, double shoulder);
// The player's zoom share from a pinch scale of 1..2; the shoulder still adds.
double PinchZoomShare(double pinchScale, double shoulder);

// Sends the camera to (x, y), clamped to the artwork at full zoom; a fresh target restarts the
// ease from rest.
void CamGo(CameraState& cam, double halfWidth, double x, double y, bool lock = false);
// One frame of zoom, follow, pan and easing.
CameraLayer CameraStep(CameraState& cam, const CameraFrame& frame);

// The edge push for a finger at `finger` (screen units about the centre) while aiming: zero in
// the middle, up to 240 toward an edge (less the screen margin), eased off as the arrow stretches
// past its maximum.
rt::Point EdgeDist(rt::Point finger, double halfWidth, int margin, double arrowLength, double arrowMax);

}  // namespace nf
