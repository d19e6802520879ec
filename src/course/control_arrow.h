#pragma once
// The arrow drawn at the resting ball while the player aims. Each frame of an aim the putting
// input hands it the pull (screen units over 2 and the camera zoom); the arrow takes off a dead
// zone around the ball, turns the rest into the shot's direction and power in model space, draws
// itself and places the trajectory markers ahead of the ball. The shot always leaves the ball
// opposite to the drag as seen on screen.
//
// A zero pull is no aim: its direction is never computed, so it gives no power and no NaN.

#include <array>
#include <memory>
#include <span>

#include "runtime/scene/clip.h"
#include "runtime/scene/container.h"

namespace nf {

class BallManager;

// What the arrow reads of the course and the settings each frame.
struct ArrowContext {
    double green_zoom = 2;
    bool stickcontrol = false;
    double finethumb_x = 0, finethumb_y = 0;        // stick deflection after fine-tuning
    double finetune_clampx = 0, finetune_clampy = 0;  // stick anchor of fine-tuning
    double finemult = 1;
    int finetuneCounter = 0;  // the fine-tune trigger: 0 off, 1 pressed this frame, above 1 held
    double stickx = 0, sticky = 0;
    bool arrowbehind = true;
    int stickinvert = 1;
    rt::Clip* dragpoint = nullptr;
    std::span<const std::shared_ptr<rt::Clip>> markers;
};

class ControlArrow final : public rt::Container {
public:
    static constexpr int minlength = 7;
    static constexpr int maxlength = 100;
    static constexpr double stickdeadzone = 0.13;

    ControlArrow();

    // The equipped arrow skin (the global record's arrowskin_new) on the shaft's hue.
    void SkinUpdate();
    // The fine-tune ring snaps to its targets, aims at `factor` × 2.12 and shows when `visible`.
    void FinetuneMode(double factor, bool visible = false);
    void Update(const ArrowContext& course, double xdpull, double ydpull, double yscale, const BallManager& ball,
                double mangcos, double mangsin, double fingerbuffer = 0);

    int finDistMin = 5;
    double dispull_squash = 0;
    double ratio = 1;
    double arrowlen_targ = 0;
    double arrowlen = 0;
    double dis_3D = 0;
    double xpower = 0, ypower = 0;
    double arot_targ = 0, arot = 0;
    double increase = 0;
    double dragpointsize = 1;
    bool masked = false;  // the ball covers the arrow (it reaches up the screen behind it)

    std::shared_ptr<rt::Clip> ballstencil, arrow02, arrow01;

private:
    void Draw(rt::Clip& arrow, double offsety, double yscale, double ballAdjust, bool arrowbehind);
    void PlaceMarkers(const ArrowContext& course, const BallManager& ball);
};

}  // namespace nf
