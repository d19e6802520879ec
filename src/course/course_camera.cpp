// The course's camera each frame: the player's zoom from the wheel, pinch or shoulder buttons,
// then one step of the camera rig (course/camera.h) over the course's own camera fields.

#include <algorithm>

#include "core/data.h"
#include "core/shell_state.h"
#include "course/camera.h"
#include "course/course.h"
#include "enums/platform.h"
#include "shell/pointer_state.h"
#include "shell/shell.h"

namespace nf {

namespace {

// The rig works on a copy of the course's fields. A field added to CameraState has to be added
// here and in WriteCamera, or its changes are lost between frames.
CameraState ReadCamera(const Course& c) {
    CameraState s;
    s.zoomMin = c.camzoom_min;
    s.zoomMax = c.camzoom_max;
    s.zoomMult = c.camzoom_mult;
    s.zoomManual = c.camzoom_manual;
    s.zoom = c.camzoom;
    s.zoomTarget = c.camzoom_targ;
    s.zoomShown = c.camzoom_adjusted;
    s.lag = c.camlag;
    s.pos = {c.camx, c.camy};
    s.target = {c.camx_targ, c.camy_targ};
    s.targetAdjusted = {c.camx_targ_adjusted, c.camy_targ_adjusted};
    s.targetEased = {c.camx_targ_ease, c.camy_targ_ease};
    s.lockX = c.camx_lock;
    s.lockY = c.camy_lock;
    s.force = c.forcecam;
    return s;
}

// The zoom limits are not written back: the course owns them and the rig's copy is dropped.
void WriteCamera(Course& c, const CameraState& s) {
    c.camzoom_mult = s.zoomMult;
    c.camzoom_manual = s.zoomManual;
    c.camzoom = s.zoom;
    c.camzoom_targ = s.zoomTarget;
    c.camzoom_adjusted = s.zoomShown;
    c.camlag = s.lag;
    c.camx = s.pos.x;
    c.camy = s.pos.y;
    c.camx_targ = s.target.x;
    c.camy_targ = s.target.y;
    c.camx_targ_adjusted = s.targetAdjusted.x;
    c.camy_targ_adjusted = s.targetAdjusted.y;
    c.camx_targ_ease = s.targetEased.x;
    c.camy_targ_ease = s.targetEased.y;
    c.camx_lock = s.lockX;
    c.camy_lock = s.lockY;
    c.forcecam = s.force;
}

}  // namespace

void Course::Camera() {
    const PointerState& pointer = context_.pointer;
    const double shoulder = Data::mnav_shoulder;
    // Touch builds zoom by pinching; the others by the wheel.
    if (ShellState::platform != Platforms::desktop)
        camzoom_manual = PinchZoomShare(pointer.pinch.scaleoffset_targ, shoulder);
    else
        camzoom_manual = ManualZoomStep(camzoom_manual, context_.shell.TakeMouseWheel(), shoulder);

    CameraFrame frame;
    frame.halfWidth = ShellState::screen.widthCoordinate * 0.5;
    // The flag is set in play and at rest only; in other modes the rig is told not to follow.
    frame.follow = mode == Mode::inplay || mode == Mode::resting;
    frame.trips = abstractmode;
    frame.holeOutside = holeoutside;
    frame.overlayOpen = abstractinfo != nullptr;
    frame.ball = {xpball_3D, ypball_3D};
    frame.greenZoom = green_zoom;
    frame.aiming = aiming;
    frame.pull = {xpull_screen, ypull_screen};
    frame.spring = borderspring;
    // Without a multi-touch pinch the pan keeps its default.
    if (pointer.pinch.multi) frame.pan = {pointer.pinch.offsetx, pointer.pinch.offsety};

    // The state is written back even when there is no camera clip, so the mapping methods still
    // see the new zoom.
    CameraState state = ReadCamera(*this);
    const CameraLayer layer = CameraStep(state, frame);
    WriteCamera(*this, state);
    if (camera) {
        camera->setScale(layer.scale);
        camera->setPosition(layer.position.x, layer.position.y);
    }
}

// Moves the camera onto its eased target before taking a step, so it has no old distance to glide
// over. The step also places the camera clip at once.
void Course::CameraSnapTo() {
    camx = camx_targ_ease;
    camy = camy_targ_ease;
    Camera();
}

void Course::CamLock(bool lock) { camx_lock = camy_lock = lock; }

void Course::CamGo(double x, double y, bool lock) {
    CameraState state = ReadCamera(*this);
    // The qualifier is needed because the member of the same name hides the free function. Only
    // the fields change here; the clip moves at the next Camera call.
    nf::CamGo(state, ShellState::screen.widthCoordinate * 0.5, x, y, lock);
    WriteCamera(*this, state);
}

}  // namespace nf
