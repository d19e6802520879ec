#pragma once
// The hole result popup. A holed story ball shows its points counted up over the cup (500 a
// step, one tick each), then the par badge (par courses) or the hole's relic core filling
// (relic courses), and 2.6 s after the drop the course is led on to the next hole; the popup
// fades 0.5 s later. The same popup rises over the ball with a short text (a trip hole's points,
// hidden collectables found) or a relic energy change. Everything runs on the course clock, so a
// screen over the course freezes the count and the hand-over with it.
//
// The popup (HoleResult) is read by child names: `pointszoom` with labels "up" and "big" and its
// digits `points.num1` to `num5` (frames 1-10 the digits, 11 "/", 12 "+", 13 "-", 14 blank),
// `boostup` (the par badge, its `boost` holds the par word) and `core` (a relic core). Parts the
// art lacks are skipped; the timing never depends on them.

#include <memory>
#include <string>
#include <string_view>

#include "course/hole_results.h"

namespace rt {
class Clip;
}

namespace nf {

class ResultManager final : public HoleResults {
public:
    static constexpr int showMs = 150;
    static constexpr int countStartMs = 300;
    static constexpr int stepMs = 25;
    static constexpr int chordWaitMs = 500;
    static constexpr int coreGrowMs = 1100;
    static constexpr int storyLeadOnMs = 2600;
    static constexpr int fadeOutMs = 3100;
    static constexpr int tripLeadOnMs = 1200;
    static constexpr int risingMs = 3000;

    // Hides the popup and its parts (at course build).
    explicit ResultManager(std::shared_ptr<rt::Clip> popup);

    void Prep(Course& course, int parresult, int hole) override;
    void Update(Course& course) override;
    void ShowSpecialColResult(Course& course, std::string_view text) override;
    // A rising signed relic energy change at the ball marker.
    void ShowPowerChange(Course& course, int change) override;

    // Writes `text` right-aligned into the five digit clips (its last five characters).
    static void Set3Ddigits(rt::Clip& popup, std::string_view text);

    int mode = 1;   // 0 nothing, 1 hole result, 2 rising text, 3 rising energy change
    int state = 0;  // 0 idle, 1 prepared, 2 shown and counting, 3 handed over
    int fade = 0;
    int pointclimb = 0;
    int holepoints = 0;
    int coiltotal = 0;
    int subtotal = 0;
    int coreID = 0;

private:
    void CountStep(Course& course, double now);
    void Complete(Course& course);
    void Place(Course& course);
    void Rise(Course& course, std::string_view text, double yoffsetStart, double scale);

    std::shared_ptr<rt::Clip> popup_;
    double stopwatch_point = 0;
    double stopwatch_rise = 0;
    int scorehole = 1;
    int parresult_ = 0;
    int coils_ = 0;
    double modelx = 0, modely = 0, modelz = 0;
    double yoffset = 0;
    bool sparkle = false;
};

}  // namespace nf
