#pragma once
// The chain of spaces a course is drawn through, as plain arithmetic: model space (x, y on the
// floor plane, z up; floor n has its base at z = 100·n), the flat green plane, the green layer the
// ball's clips live in, the camera layer of the artwork, and the course's screen layer. The Course
// keeps the values (its green geometry, the hole's green offset and zoom, the camera) and calls
// these; keeping them free of the scene lets each step be undone exactly.

#include "runtime/scene/geom.h"

namespace nf {

// How the green plane is turned, squashed and lifted on screen.
struct GreenProjection {
    double angcos = 0;    // cos of the plane's turn (clockwise on screen)
    double angsin = 0;
    double yscale = 0.48;  // vertical squash of the turned plane
    double floorgap = 0.3;  // screen lift per unit of model height

    // The projection of a plane turned by `angle` degrees.
    static GreenProjection turnedBy(double angle, double yscale, double floorgap);

    // Model point to the flat plane; no offset, no zoom.
    rt::Point flat(double x, double y, double z) const;
    // The model point at height z that projects to `flat`.
    rt::Point model(rt::Point flat, double z) const;
};

// Where the hole's green sits: its offset in green-layer units and its zoom into the camera layer.
struct GreenPlacement {
    double xscreen = 0;
    double yscreen = 0;
    double zoom = 2;

    rt::Point greenLayer(rt::Point flat) const { return {flat.x + xscreen, flat.y + yscreen}; }
    rt::Point cameraLayer(rt::Point flat) const { return {(flat.x + xscreen) * zoom, (flat.y + yscreen) * zoom}; }
    rt::Point flatOfCameraLayer(rt::Point p) const { return {p.x / zoom - xscreen, p.y / zoom - yscreen}; }
};

// The camera layer inside the course's screen layer (origin at the screen centre).
struct CameraView {
    double zoom = 1;  // the camera layer's current scale
    double x = 0;
    double y = 0;

    rt::Point screen(rt::Point cameraLayer) const { return {cameraLayer.x * zoom + x, cameraLayer.y * zoom + y}; }
    rt::Point cameraLayer(rt::Point screen) const { return {(screen.x - x) / zoom, (screen.y - y) / zoom}; }
};

// Model x, y to the hidden hit-test floors' stage point: eight times the model, about the screen
// centre of a screen `width` × `height` coordinate units.
struct HitTestSpace {
    static constexpr double vector_res = 8;
    double width = 2436;
    double height = 1125;

    double globalX(double x) const { return x * vector_res + width * 0.5; }
    double globalY(double y) const { return y * vector_res + height * 0.5; }
};

}  // namespace nf
