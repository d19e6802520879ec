// The ball as it is drawn each frame: its clips in the ball layer at the physics' position on the
// drawn floors, its ground shadow, its motion-blur copy, its flare, and the see-through silhouette
// shown while scenery in front of it covers it.

#include <algorithm>
#include <cmath>

#include "core/get.h"
#include "course/ball_look.h"
#include "course/course.h"
#include "enums/courses.h"
#include "enums/play.h"
#include "runtime/app/random.h"
#include "runtime/app/services.h"
#include "runtime/draw/bitmap.h"
#include "runtime/scene/clip.h"

namespace nf {

namespace {

rt::DisplayObject* PartAt(const rt::Container& layer, std::string_view path) { return layer.descendantNamed(path); }

}  // namespace

void Course::BallHome() {
    if (!animation || !ballobjects) return;
    const bool artworked = abstractmode || animation->visible();
    auto front = animation->childAs<rt::Container>("ballfront");
    if (!artworked || !front || ballobjects->parent() == front.get()) return;
    ballobjects->setPosition(0, 0);
    front->addChild(ballobjects);
}

void Course::Ball_Display() {
    if (!ballobjects) return;
    const double size = ball.size;
    if (ballmodel && std::abs(ballmodel->width() - 12 * size) > 1e-9) {
        ballmodel->setWidth(12 * size);
        ballmodel->setHeight(12 * size);
    }
    if (ballmodel) ballmodel->setPosition(ball.xp, ball.yp);
    ballobjects->setScale(green_zoom);

    const double g = abstractmode ? 1 : holes[std::clamp(current_hole, 0, holeTot - 1)][HParam::greensc];
    const rt::Point last = ModelToMaskedObject(ball.lxp, ball.lyp, ball.lzp);
    lxpball_3D = last.x;
    lypball_3D = last.y - 3 * size;
    const rt::Point now = ModelToMaskedObject(ball.xp, ball.yp, ball.zp);
    xpball_3D = now.x + boffsetx * g;
    ypball_3D = now.y + boffsety * g - 3 * size;
    const rt::Point screen = cameraView().screen({xpball_3D * green_zoom, ypball_3D * green_zoom});
    xpball_screen = screen.x;
    ypball_screen = screen.y;

    const rt::Container& layer = *ballobjects;
    if (rt::DisplayObject* shown = PartAt(layer, "masked.ball")) {
        shown->setPosition(xpball_3D, ypball_3D);
        shown->setScale(size);
    }

    // Scenery in front of the ball hides the red marker under it: one pixel of the artwork at the
    // ball tells whether to fade the silhouette in.
    if (ballobscure) {
        bool covered = false;
        rt::DisplayObject* check = PartAt(layer, "masked.colourcheck");
        if (check && animation && animation->visible()) {
            check->setPosition(xpball_3D, ypball_3D);
            check->setScale(2);
            check->setVisible(true);
            rt::BitmapData pixel(1, 1, 0xFF000000);
            const double px = static_cast<int>(xpball_3D * green_zoom), py = static_cast<int>(ypball_3D * green_zoom);
            pixel.draw(*animation, rt::Matrix::translation(-px, -py), false);
            covered = (pixel.getPixel32(0, 0) & 0xFFFFFF) != 0xFF0000;
            check->setVisible(false);
        }
        ballobscure->setAlpha(SilhouetteAlpha(ballobscure->alpha(), covered));
        ballobscure->setPosition(xpball_3D * green_zoom, ypball_3D * green_zoom);
        ballobscure->setScale(size * green_zoom);
    }

    for (const char* part : {"wring", "flare"})
        if (rt::DisplayObject* p = PartAt(layer, part)) p->setPosition(xpball_3D, ypball_3D);
    // The hidden drop clip waits under the ball rather than where it was parked far above: the
    // ball's layer, and the artwork layer the machinery may put it in, then measure no more than
    // they draw, so that layer is kept as a picture with the ball drawn over it.
    if (rt::DisplayObject* drop = PartAt(layer, "masked.balldrop"); drop && !drop->visible())
        drop->setPosition(xpball_3D, ypball_3D);
    if (rt::DisplayObject* flare = PartAt(layer, "flare")) {
        if (power > 0) {
            const double c = std::cos(sessionFrame * 0.1);
            flare->setAlpha((c + 2) * 0.1 + power * 0.05 + context_.services.random.next() * 0.04 * power);
            flare->setScale(std::min(2.7, 0.5 + 0.5 * size) *
                                (0.08 + 0.01 * power + context_.services.random.next() * 0.002 * power + 0.015 * c) +
                            flarescale);
            flarescale -= flarescale * 0.1;
        } else {
            flare->setAlpha(0);
        }
    }

    if (rt::DisplayObject* blur = PartAt(layer, "masked.ballmo1")) {
        blur->setPosition((xpball_3D + lxpball_3D) * 0.5, (ypball_3D + lypball_3D) * 0.5);
        blur->setScale(size);
    }

    if (rt::DisplayObject* shadow = PartAt(layer, "masked.shadow")) {
        const rt::Point at = ShadowPoint(projection(), green_yscreen, xpball_3D, ball.xp, ball.yp, ball.cfz);
        shadow->setPosition(at.x, at.y);
        shadow->setAlpha(ShadowAlpha(ball.zp, ball.cfz, ball.cfloor >= 1));
        shadow->setScale(size / 3);
    }

    CandleFlame();

    if (controlarrow && camera && controlarrow->parent() == camera.get())
        camera->setChildIndex(*controlarrow, camera->numChildren() - 1);
    if (!ballobjects->parent() || !ballobjects->parent()->parent()) BallHome();
    boffsetx = boffsety = 0;
}

}  // namespace nf
