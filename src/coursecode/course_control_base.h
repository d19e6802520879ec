#pragma once
// The base of every course's hole machinery. It drives the course animation (the one drawn
// timeline of the whole course), keeps the hole's numbered states that the zone scripts raise,
// and turns each newly reached state into its animation exactly once: played when it is reached,
// or jumped to its finished look when a saved hole comes back (a restart, a jump, a resume).
//
// State slots: g_state is what the zones reached, a_state the highest value whose animation was
// started (saved with the resting ball), animed the highest started or shown since this
// controller was built (never saved, so each restored state jumps to its end once). Slot 0 is the
// hole stage; after ClearStates its a_state and animed are -1, so the stage's value 0 counts as
// reached but not started and the build-in section plays at the hole start.
//
// A label the artwork lacks moves nothing: the clip stays where it stands (traced), rather than
// being sent to a frame below 1; and a held ball whose artwork stands still short of a "ball"
// label comes in by the launch time, so missing art never holds the ball for ever.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art/symbol.h"
#include "runtime/scene/geom.h"

namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt

namespace nf {

class Course;

// What a state's animation moves (Course_ControlBase::StateAnim).
struct StateTarget {
    std::string_view prefix{};    // object form: the child prefix + value (slot 0) or + slot
    std::string_view label{};    // label form: the section's label ...
    std::string_view nextlabel{}; // ... and the label of the section after it
    rt::Clip* clip = nullptr;    // the clip driven; the course animation when null
    std::string_view stoplabel{}; // object form: where a jumped object stops (its last frame when empty)
};

class Course_ControlBase {
public:
    static constexpr int kStates = 101;

    // The plain controller: no artwork to drive.
    Course_ControlBase() { ClearStates(); }
    virtual ~Course_ControlBase() = default;

    // The machinery step of the current hole: run at every hole start and resume and once every
    // frame of play. The base has no machinery.
    virtual void CheckState(Course&) {}
    // The state step while a trip panel or the profile page lies over the course: the trips'
    // controller then leaves the hole's shapes out. Story courses open no panel.
    virtual void CheckStateUnderPanel(Course& course) { CheckState(course); }
    // The trips' hole shapes fade out when a panel or the profile page opens.
    virtual void RetireExistingShapes(Course&) {}

    // Takes the course animation and reads its labels once (subclass constructors call it).
    void Init(std::shared_ptr<rt::Clip> courseAnimation);
    void ClearStates();
    void LoadStates(Course& course);
    void SaveStates(Course& course);
    // The per-hole reset of the presentation.
    void HoleAnimInitialise(Course& course);
    // Whether a ball held at a hole start may appear now.
    bool CheckFrameTriggers(Course& course, int hole);

    // Ground depth of a model point along the view direction; larger lies nearer the viewer.
    static double GetZdepth(double angcos, double angsin, double x, double y) { return angcos * y + angsin * x; }
    // True when the ball at (bx, by) lies farther from the viewer than (x, y) along `angle` degrees.
    static bool BallBehindCheck(double bx, double by, double x, double y, double angle = 38);
    // Puts the ball's display group behind (offset 0) or in front of (offset 1) the artwork's
    // child `layer`, or its child `sub`; an empty layer sends it home to "ballfront". Only while
    // the ball is in play, unless forced.
    void BallLayer(Course& course, std::string_view layer, std::string_view sub = "", int offset = 0,
                   bool force = false);

    // Starts or jumps a state's animation once; the result is left in stateresult. With neither
    // a prefix nor a label only the state is recorded.
    void StateAnim(int slot, int value, const StateTarget& target = {});
    // True once when the clip's current label contains `cue`; the memory is one per controller.
    bool SoundLabel(const rt::Clip& clip, std::string_view cue);
    // The frame of the course animation's label `label`, or -1.
    int ReturnLabelFrame(std::string_view label) const;

    // --- cues every story course shares (course_control_cues.cpp) ---
    // On the first hole the course music starts at the "snd_music" cue or the first label
    // containing "ball", whichever comes first; endless, so a later cue changes nothing.
    void MusicCue(Course& course);
    // A label containing "complete" (the course-end sequence) opens the course's score screen;
    // true on the frame it does.
    bool CompleteCue(Course& course);
    // A tutorial tip (translated title and text keys) at `at` on the message overlay, once per
    // hole, while the ball rests on a course never completed.
    void HoleTip(Course& course, std::string_view titleKey, std::string_view textKey, rt::Point at);

    // --- particles and placement (course_control_tools.cpp) ---
    // One particle of `type` at a random point of the drawn shape of the course animation's
    // child `name` (or that child's child `sub`); nothing when the clip is missing or four draws
    // miss the shape.
    void PEmitArea(int type, std::string_view name, std::string_view sub = "", double scale = 1);
    // Places `clip` over lift `lift` (1..8) at the lift's height; nothing for a missing clip or a
    // lift without a floor.
    static void LiftAnim(const Course& course, int lift, rt::DisplayObject* clip);

    // --- ambience steps of the machinery scripts (course_control_ambience.cpp) ---
    // Leaves thrown up behind a ball rolling faster than 0.5.
    static void BallLeaves(Course& course);
    // One in 4 frames a bubble somewhere over the course animation.
    void UnderwaterBubbles();
    // Five leaves where a canopy grab's drop clip shows frame 22.
    static void MonkeyDropLeafBurst(Course& course);
    // One in 300 frames an animal call; one in 100 a car horn; both panned at random.
    static void RainforestAnimals();
    static void CarHorns();
    // One in `n` frames a ripple on the artwork's "surface_area".
    void SurfaceRipples(int n = 2);

    // Results of StateAnim.
    static constexpr int kAhead = -1, kNothingNew = 0, kStarted = 1, kJumped = 2;

    std::shared_ptr<rt::Clip> animation;
    int stateresult = 0;
    std::string previouslabel;
    std::vector<rt::FrameLabel> labels;
    std::array<int, kStates> g_state{};
    std::array<int, kStates> a_state{};
    std::array<int, kStates> animed{};
    double fade = 0;
    int stopwatch_newhole = 0;
    int currentanimhole = -1;
    int colstage = 0;
    std::shared_ptr<rt::Clip> waypoint;
    // Trips: how far the cup sits above the trip floor's 400 (the trip's zone script writes it).
    int holezoffset = 0;
};

}  // namespace nf
