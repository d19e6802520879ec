// The camera's frame step. The follow keeps the ball inside a band around the target and, when it
// leaves, aims ahead of it; the ease rate itself ramps up from zero so a new target starts still.

#include "course/camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace nf {

namespace {

constexpr double artHalfWidth = 1218;
constexpr double artHalfHeight = 562.5;

// Clamps to at most `hi`, then to at least `lo`: when the box is inverted (a screen wider than
// the artwork) the lower bound wins.
double Bound(double v, double lo, double hi) { return std::max(lo, std::min(hi, v)); }

// The snap is tested after the step, so a value that gets close lands exactly on its target
// instead of creeping toward it. With a rate of 0 it moves only if it is already within `snap`.
double Ease(double value, double target, double rate, double snap) {
    value += (target - value) * rate;
    return std::abs(target - value) < snap ? target : value;
}

}  // namespace

double CameraLag(double value, double target, double step) {
    if (value < target) return std::min(target, value + step);
    return std::max(target, value - step);
}

// Going from 0 to 300 gives 150, while 0 to 1000 is held at 200.
double CameraAbstractX(double from, double to) {
    const double d = (to - from) * 0.5;
    return d > 0 ? from + std::min(200.0, d) : from + std::max(-200.0, d);
}

double CameraAbstractY(double from, double to) {
    const double d = (to - from) * 0.5;
    return d > 0 ? from + std::min(80.0, d) : from + std::max(-80.0, d);
}

double ManualZoomStep(double manual, double wheel, double shoulder) {
    // Clamped before the shoulder is added, so wheel travel past either end is dropped and cannot
    // cancel a shoulder press. Twenty notches cross the whole range.
    manual = std::clamp(manual + wheel / 20, 0.0, 1.0);
    if (shoulder != 0) manual = std::clamp(manual + shoulder * 0.1, 0.0, 1.0);
    return manual;
}

double PinchZoomShare(double pinchScale, double shoulder) {
    double manual = std::clamp(pinchScale - 1, 0.0, 1.0);
    if (shoulder != 0) manual = std::clamp(manual + shoulder * 0.1, 0.0, 1.0);
    return manual;
}

// `lock` only ever sets the two locks; passing false leaves earlier ones in place. The point is
// compared after clamping, so repeating a call with the same destination does not restart the
// ease.
void CamGo(CameraState& cam, double halfWidth, double x, double y, bool lock) {
    if (lock) cam.lockX = cam.lockY = true;
    // With a half width of 1000 and zoomMax 2, x is held within 1218 - 500 = 718 of the centre.
    x = Bound(x, -artHalfWidth + halfWidth / cam.zoomMax, artHalfWidth - halfWidth / cam.zoomMax);
    y = Bound(y, -artHalfHeight + artHalfHeight / cam.zoomMax, artHalfHeight - artHalfHeight / cam.zoomMax);
    if (x != cam.target.x || y != cam.target.y) {
        cam.lag = 0;
        cam.target = {x, y};
    }
}

CameraLayer CameraStep(CameraState& cam, const CameraFrame& f) {
    const auto w = static_cast<std::int32_t>(f.halfWidth);
    const auto h = static_cast<std::int32_t>(artHalfHeight);

    cam.zoomTarget = cam.zoomMin + (cam.zoomMax - cam.zoomMin) * cam.zoomMult;
    const double boxX = artHalfWidth - w / cam.zoomTarget;
    const double boxY = artHalfHeight - h / cam.zoomTarget;

    if (f.follow || cam.force) {
        cam.force = false;
        // zoomTarget was worked out above, so the new zoomMult first counts on the next frame; the
        // lag restarts now to let that zoom begin gently.
        if (cam.zoomTarget <= cam.zoomMin) {
            cam.zoomMult = 1;
            cam.lag = 0;
        }
        // Width of the strip along each screen edge that triggers the follow: int(0.4 * 562) =
        // 224, so vertically the ball may stray 338 screen units from the target before the target
        // moves.
        const auto dead = static_cast<std::int32_t>(0.4 * h);
        const rt::Point ball{f.ball.x * f.greenZoom, f.ball.y * f.greenZoom};
        const double bx = (ball.x - cam.target.x) * cam.zoomTarget;
        const double by = (ball.y - cam.target.y) * cam.zoomTarget;
        const bool chaseHole = f.trips && f.holeOutside;
        const bool settled = std::abs(cam.pos.x - cam.target.x) < 1 && std::abs(cam.pos.y - cam.target.y) < 1;
        if (!cam.lockX && (bx < -w + dead || bx > w - dead || chaseHole)) {
            // The ease restarts only when the camera has arrived. Doing it in mid-move would stall
            // the camera on each frame the ball stays outside the band.
            if (settled && !chaseHole) cam.lag = 0;
            cam.target.x = f.trips ? CameraAbstractX(ball.x, f.holePoint.x) : ball.x * 0.6;
        }
        if (!cam.lockY && (by < -h + dead || by > h - dead || chaseHole)) {
            if (settled && !chaseHole) cam.lag = 0;
            cam.target.y = f.trips ? CameraAbstractY(ball.y, f.holePoint.y) : ball.y * 0.6;
        }
    }

    rt::Point offset = f.pan;
    if (f.aiming) {
        // On each axis the stronger of two pushes in the pull's direction wins: the edge push
        // itself, or the pull scaled by the other axis's push. With pull.x 300, spring.x 100 and
        // spring.y 200, that is 80 against 300, so offset.x is 300.
        const double ax = 0.8 * f.spring.x, bxp = f.pull.x * std::abs(f.spring.y) * 0.005;
        const double ay = 0.8 * f.spring.y, byp = f.pull.y * std::abs(f.spring.x) * 0.005;
        offset.x = f.pull.x >= 0 ? std::max(ax, bxp) : std::min(ax, bxp);
        offset.y = f.pull.y >= 0 ? std::max(ay, byp) : std::min(ay, byp);
    }

    // Stepped before use, so a restarted ease begins at 0.005 and takes about 20 frames to reach
    // 0.1.
    cam.lag = CameraLag(cam.lag, 0.1, 0.005);
    cam.zoom = Ease(cam.zoom, cam.zoomTarget, cam.lag, 0.0005);
    const double shown =
        f.overlayOpen ? cam.zoomMax : (cam.zoom - cam.zoomMin) * cam.zoomManual + cam.zoomMin;
    cam.zoomShown = Ease(cam.zoomShown, shown, 0.35, 0.0005);

    cam.targetAdjusted = {cam.target.x + offset.x, cam.target.y + offset.y};
    if (!f.trips) {
        cam.targetAdjusted.x = Bound(cam.targetAdjusted.x, -boxX, boxX);
        cam.targetAdjusted.y = Bound(cam.targetAdjusted.y, -boxY, boxY);
    }
    // True just after a restart. The eased target may jump here because the position still
    // approaches it at the tiny lag, so no jump is seen.
    if (cam.lag < 0.01) {
        cam.targetEased = cam.targetAdjusted;
    } else {
        const double rate = f.aiming ? 0.4 : 0.2;
        cam.targetEased.x += (cam.targetAdjusted.x - cam.targetEased.x) * rate;
        cam.targetEased.y += (cam.targetAdjusted.y - cam.targetEased.y) * rate;
    }

    // On story courses the position scales with the zoom's share of its range, so the widest view
    // centres the whole artwork. A platform without a zoom range is always fully zoomed in (its
    // share would be 0 / 0).
    double s = cam.zoomShown;
    if (!f.trips) {
        const double range = cam.zoomMax - cam.zoomMin;
        s = range > 0 ? cam.zoom * (cam.zoomShown - cam.zoomMin) / range : cam.zoom;
    }
    cam.pos.x = Ease(cam.pos.x, cam.targetEased.x, cam.lag, 0.1);
    cam.pos.y = Ease(cam.pos.y, cam.targetEased.y, cam.lag, 0.1);
    // Negated because the layer moves against the camera.
    return {cam.zoomShown, {-cam.pos.x * s, -cam.pos.y * s}};
}

rt::Point EdgeDist(rt::Point finger, double halfWidth, int margin, double arrowLength, double arrowMax) {
    const auto push = [margin](double p, double half) {
        // Measures how far the finger is into the outer 240 units: at 1100 of a half width of 1218
        // it is 118 from the edge, so the push is 122. Past the edge it stays at the 240 limit,
        // before the margin is taken off.
        auto e = static_cast<std::int32_t>(240 - std::min(240.0, std::max(0.0, half - std::abs(p))));
        e = std::min(e, 240 - margin);
        return p < 0 ? -e : e;
    };
    // 100 units of stretch past the maximum reach the full easing, which leaves 60% of the push:
    // 122 becomes 73.
    const double k = std::min(1.0, std::max(0.0, arrowLength - arrowMax) * 0.01);
    const double ease = 1 - 0.4 * k;
    return {static_cast<double>(static_cast<std::int32_t>(push(finger.x, halfWidth) * ease)),
            static_cast<double>(static_cast<std::int32_t>(push(finger.y, artHalfHeight) * ease))};
}

}  // namespace nf
