// The per-frame tweens: each call moves a property a fixed fraction (or step) of the way to the
// target the clip carries, and snaps it there once it is close.
#include <algorithm>
#include <cmath>

#include "core/set.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

// Eases a value toward the target at the rate, landing on it once within `snap`.
double Ease(double value, double target, double rate, double snap) {
    return std::abs(value - target) < snap ? target : value + (target - value) * rate;
}

}  // namespace

void Set::TweenMov(rt::DisplayObject& object, double rate, bool withscale) {
    if (object.hasField("xptarg")) object.setX(Ease(object.x(), object.number("xptarg"), rate, 0.1));
    if (object.hasField("yptarg")) object.setY(Ease(object.y(), object.number("yptarg"), rate, 0.1));
    if (withscale && object.hasField("sctarg")) object.setScale(Ease(object.scaleX(), object.number("sctarg"), rate, 0.001));
}

void Set::TweenMinusScaleMov(rt::DisplayObject& object, double rate) {
    if (!object.hasField("sctarg")) return;
    const double signx = object.scaleX() < 0 ? -1 : 1;
    const double signy = object.scaleY() < 0 ? -1 : 1;
    const double m = Ease(std::abs(object.scaleX()), object.number("sctarg"), rate, 0.001);
    object.setScaleX(m * signx);
    object.setScaleY(m * signy);
}

void Set::TweenAlpha(rt::DisplayObject& object, double step) {
    if (!object.hasField("alphatarg")) return;
    const double target = object.number("alphatarg");
    const double a = object.alpha();
    object.setAlpha(a < target ? std::min(target, a + step) : std::max(target, a - step));
}

// The eased playhead is kept as a fraction between calls, so a slow ease still arrives.
void Set::TweenFrame(rt::Clip& clip, double rate) {
    if (!clip.hasField("frmtarg")) return;
    double current = clip.hasField("frmcurrent") ? clip.number("frmcurrent") : clip.currentFrame();
    current += (clip.number("frmtarg") - current) * rate;
    clip.setField("frmcurrent", current);
    clip.gotoAndStop(static_cast<int>(std::floor(current + 0.5)));
}

void Set::PosToTarget(rt::DisplayObject& object) {
    if (object.hasField("xptarg")) object.setX(object.number("xptarg"));
    if (object.hasField("yptarg")) object.setY(object.number("yptarg"));
}

}  // namespace nf
