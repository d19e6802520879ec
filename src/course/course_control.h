#pragma once
// What the course asks of its animation controller: the story locations' machinery and the trips'
// shape placer answer the same calls, so the course holds whichever one its id asks for and calls
// it without knowing which. A controller is made by name with the course's artwork; a name this
// build has no maker for gets this plain controller, which leaves the artwork as it stands.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {
class Clip;
}

namespace nf {

class Course;

class Course_ControlBase {
public:
    static constexpr int kStates = 101;

    virtual ~Course_ControlBase() = default;

    // The per-frame state step, also run at every course start and hole set-up.
    virtual void CheckState(Course&) {}
    // A hole starts.
    virtual void HoleAnimInitialise(Course&) {}
    // Whether a waiting ball may be launched on this frame.
    virtual bool CheckFrameTriggers(Course&, int /*hole*/) { return true; }
    virtual void LoadStates(Course&) {}
    virtual void SaveStates(Course&) {}

    void ClearStates() {
        g_state.fill(0);
        a_state.fill(0);
        a_state[0] = -1;
    }

    // Numbered states of the hole's machinery; zones write g_state, the course writes a_state[0]
    // = 0 to skip a build-in animation.
    std::array<int, kStates> g_state{};
    std::array<int, kStates> a_state{[] {
        std::array<int, kStates> a{};
        a[0] = -1;
        return a;
    }()};
};

// Controllers by class name ("Course0_Control", "Abstract_Control"), each made with the artwork
// it drives.
using ControlMaker = std::function<std::unique_ptr<Course_ControlBase>(std::shared_ptr<rt::Clip> artwork)>;
using ControlMakers = std::map<std::string, ControlMaker, std::less<>>;

}  // namespace nf
