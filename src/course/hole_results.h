#pragma once
// What the course asks of its hole result display. The display shows a scored hole's result and,
// after its delay, moves the chain on to the next hole (InitialiseNextHole). The course steps it
// once per play frame, never while a trip panel or the profile page is open, so no hole change
// happens behind a panel.
//
// NextHoleTimer is the plain display until the score pictures exist: it shows nothing and only
// keeps the chain's timing (2600 ms after the ball was holed on a story course, 1200 ms on a trip,
// and on a trip only while holes remain).

#include <string_view>

namespace nf {

class Course;

class HoleResults {
public:
    virtual ~HoleResults() = default;
    // A hole was scored `parresult` against par (strokes - par) on hole index `hole`.
    virtual void Prep(Course& course, int parresult, int hole) = 0;
    // Once per play frame.
    virtual void Update(Course& course) = 0;
    // Rising digits over the ball (a trip's points).
    virtual void ShowSpecialColResult(Course& course, std::string_view text) = 0;
    // A relic energy change (signed) rising at the ball's locator.
    virtual void ShowPowerChange(Course& course, int change) = 0;
};

class NextHoleTimer final : public HoleResults {
public:
    static constexpr int storyDelayMs = 2600;
    static constexpr int tripDelayMs = 1200;

    void Prep(Course& course, int parresult, int hole) override;
    void Update(Course& course) override;
    void ShowSpecialColResult(Course&, std::string_view) override {}
    void ShowPowerChange(Course&, int) override {}

    bool waiting() const { return waiting_; }

private:
    bool waiting_ = false;
};

}  // namespace nf
