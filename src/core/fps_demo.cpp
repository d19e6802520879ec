/*
 * Counts the frames between refreshes and writes their rate into a text child that exists only
 * from AddFPScounter to RemoveFPScounter.
 */
#include "core/fps_demo.h"

#include <cmath>

#include "core/set.h"
#include "runtime/app/clock.h"
#include "runtime/text/text_field.h"

namespace nf {

FPSDemo::FPSDemo(const rt::Clock& clock) : clock_(clock) {}

void FPSDemo::AddFPScounter() {
    startTime = static_cast<double>(clock_.milliseconds());
    framesNumber = 0;
    fps = std::make_shared<rt::TextField>();
    fps->setAutoSize(rt::TextField::AutoSize::Left);
    fps->setText("FPS: ");
    fps->setScale(4);
    addChild(fps);
}

void FPSDemo::RemoveFPScounter() {
    if (!fps) return;
    removeChild(*fps);
    fps.reset();
}

void FPSDemo::checkFPS() {
    if (!fps) return;
    const double now = static_cast<double>(clock_.milliseconds());
    const double elapsed = (now - startTime) / 1000;
    framesNumber += 1;
    if (elapsed <= 1) return;
    // Scaling by ten around the floor cuts the rate: 61 frames in 1.019 s are 59.86, shown as
    // 59.8.
    fps->setText("FPS: " + TextValue(std::floor(framesNumber / elapsed * 10) / 10).text);
    startTime = now;
    framesNumber = 0;
}

}  // namespace nf
