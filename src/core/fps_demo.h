#pragma once
// The developer's frames-per-second counter: a text "FPS: " and the rate over the last span of a
// little over one second, with one decimal cut (not rounded). Shown in test mode only.

#include <memory>

#include "runtime/scene/container.h"

namespace rt {
class Clock;
class TextField;
}  // namespace rt

namespace nf {

class FPSDemo : public rt::Container {
public:
    explicit FPSDemo(const rt::Clock& clock);

    void AddFPScounter();
    void RemoveFPScounter();
    // The per-frame handler: counts the frame and refreshes the text after each second. Does
    // nothing while the counter is off.
    void checkFPS();

    double startTime = 0;
    double framesNumber = 0;
    std::shared_ptr<rt::TextField> fps;  // absent while the counter is off

private:
    const rt::Clock& clock_;
};

}  // namespace nf
