#pragma once
// What the ball physics and the zone operations read and write on the running course. The course
// is the one owner of these values: `Course` derives from PlayField, so `course.its`,
// `course.floors` or `course.zlift` are the course's own members, and the physics never sees the
// rest of it (camera, overlays, buttons, scoring). Tests derive a small fixture from it.
//
// Plain values are members; what needs the course's other parts (scoring a hole, showing the ball,
// the coordinate mapping, the controller's state slots) is a virtual hook the course implements.
// Sounds have default hooks that play through SFX and SndPreset; a test overrides them to listen.

#include <array>
#include <memory>
#include <span>
#include <set>
#include <string>
#include <string_view>

#include "core/course_record.h"
#include "coursecode/story_holes.h"
#include "enums/play.h"
#include "runtime/scene/geom.h"

namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt

namespace nf {

class HeightField;

// One lift of the course. The defaults are the values the course writes at each hole start: a
// floor of -1 means no lift, a height of -1 that the lift zone has not met the ball's course yet
// and takes its start height on its next call.
struct LiftRecord {
    double height = -1;  // platform above the lift floor's base, 0..100
    double speed = 0;    // the sign chooses how it moves with a rider
    int floor = -1;
    double x = 0, y = 0;  // the lift zone clip's position
    bool needsrider = false;
    double width = 1, depth = 1;  // the zone clip's width and height
    bool burstable = false;       // an inflatable that a hard landing bursts
    int kind = LiftType::normal;
};

// The parts of the ball's art the physics changes itself; any of them may be missing (null).
struct BallArt {
    rt::Clip* effect = nullptr;         // labels "fireball", "candle", "propellor" with those children
    rt::DisplayObject* colour = nullptr;  // tinted toward black by the ball's shade
    rt::DisplayObject* motionCopy = nullptr;  // the motion-blur copy, tinted with it
    rt::DisplayObject* paintball1 = nullptr;  // the trips' paint cover, two layers
    rt::DisplayObject* paintball2 = nullptr;
    rt::Clip* ball = nullptr;     // the ball itself (masked.ball), label "eat"
    rt::Clip* zoolash = nullptr;  // the paw swipe (masked.zoolash) with its child "hand"
};

class PlayField {
public:
    virtual ~PlayField() = default;

    static constexpr int its_minimum = 2;
    static constexpr int physicsmultiplier = 2;
    static constexpr int vector_res = 8;  // model unit x 8 = hit-test unit
    static constexpr int floorTot = 9;
    static constexpr int lifttot = 8;
    static constexpr double green_angle = 38;
    static constexpr double green_yscale = 0.48;

    // --- the course and the hole ---
    int courseID = 0;
    bool abstractmode = false;  // a trip
    bool relicmode = false;
    int current_hole = 0;
    int holeTot = 18;
    HoleTable holes{};  // story courses: the location's hole table

    // --- play state ---
    int mode = Mode::noplay;
    int holestartstate = HoleState::notready;
    int its = 2;  // sub-step divisor of the current frame
    bool trajpass = false;  // the first zone pass of a frame raises the trajectory markers
    bool autorestart = false;  // the hole restarts on the course's next frame
    bool slow = false;  // developer slow motion (off in this build)

    // --- the course clock (frames at 30 per second) and the timers that compare against it ---
    int sessionFrame = 0;
    double sessionTime() const { return sessionFrame * 1000.0 / 30.0; }
    double stopwatch_hit = -1;
    double stopwatch_inplay = 0;
    double stopwatch_destroyed = 0;
    double stopwatch_slow = 0;
    double readytime = 0;

    // --- where the ball stands and shows ---
    double ballglobalx = 0, ballglobaly = 0;  // hit-test point of the ball's centre
    double xpball_3D = 0, ypball_3D = 0;      // drawn position on the green
    double xpball_screen = 0;                 // drawn x from the screen's centre
    double green_zoom = 1;

    // --- relic energy ---
    int power = 0;
    double flarescale = 0;

    // --- the greens: `floors` is the hidden copy every shape test runs on (scaled by 8); its
    // points are in the space it is placed in. `visgreens` is the visible twin. ---
    std::shared_ptr<rt::Clip> floors;
    std::shared_ptr<rt::Clip> visgreens;
    std::shared_ptr<rt::Clip> animation;  // the course artwork, holding zones' art twins

    // --- lifts, ids 1..lifttot; entry 0 is never used ---
    std::array<LiftRecord, lifttot + 1> zlift{};
    std::array<std::shared_ptr<rt::Clip>, lifttot + 1> liftguide{};
    // The record of lift `id`, or null when the id is outside 1..lifttot.
    LiftRecord* lift(int id);
    // Every lift back to no lift, and every lift guide taken off the greens (each hole start).
    void ResetLifts();

    // Traces a fault of the greens art (a missing layer or zone) once per distinct message, so it
    // is seen without flooding the trace every sub-step; play goes on.
    void TraceGreensFault(const std::string& message);

    // The story hole table's row of `hole` (clamped into the table).
    const HoleRecord& holeRecord(int hole) const;
    // The running course's record in the current player's store.
    CourseRecord record() const { return CourseRecord(courseID); }

    // --- the coordinate mapping (the course's one implementation of it) ---
    virtual double GlobalX(double x) const = 0;
    virtual double GlobalY(double y) const = 0;
    virtual rt::Point ModelToFlatCoords(double x, double y, double z) const = 0;
    // The design width in coordinate units, for the ball's stereo pan.
    virtual double widthCoordinate() const = 0;
    // The shell's frame counter (one per frame, also while the course clock stands).
    virtual int shellFrame() const = 0;

    // --- play operations of the course ---
    virtual void Ball_InHole(rt::DisplayObject* clip, int floor, double surfacez, int holetype, int delayMs) = 0;
    virtual void Ball_Vapourise(bool endRun = true, bool originRestart = false) = 0;
    virtual void Ball_Rest() = 0;
    virtual void Ball_Visibility(bool visible) = 0;
    virtual void BallGlow(bool on) = 0;
    virtual void BallFlare() = 0;
    // Ripples on water under the ball.
    virtual void Ballripple(int count) = 0;
    virtual void InfoOpen(int view) = 0;
    virtual void ModUICheck(int modtype) = 0;
    // The controller copies its state slots into the course record.
    virtual void SaveStates() = 0;
    // Par of the current trip hole (the trips' controller).
    virtual int tripHolePar() const = 0;
    // Relic pickups the ball touches in this sub-step (relic courses).
    virtual void CheckCollected() = 0;
    // Copies the relic pickups' collected flags into the course record (relic courses).
    virtual void StoreCollected() = 0;
    virtual BallArt ballArt() = 0;
    // The ball's drop clip, placed at the ball and shown, plays from `label` ("burnup").
    virtual void ShowBallDrop(std::string_view label) = 0;
    // `count` particles of `type` at the ball's drawn position, spread up to ±`spread` in x and y.
    virtual void BallParticles(int type, int count, double scale, double spread = 0) = 0;
    // The marks a ball leaves on the trips' paint layer: a paint splash of `scale` under the ball,
    // and the scorch of an explosion.
    virtual void PaintMark(double scale) = 0;
    virtual void ExplosionMark() = 0;
    // The burst of lift `id`'s inflatable over its artwork's "burstzone".
    virtual void LiftBurstParticles(int id) = 0;
    virtual void Vibrate() = 0;
    virtual void BallVibrate(double amount) = 0;

    // --- sounds, by default through SFX and SndPreset ---
    virtual void playSound(std::string_view name, int channel, double volume, int loops = 0, double pan = 0,
                           int variants = 0);
    virtual void stopSound(int channel);
    virtual void volumeSound(int channel, double volume);
    virtual void panSound(int channel, double pan);
    // The name of the endless loop running on the channel ("" when none).
    virtual std::string loopOn(int channel) const;
    virtual void PlayWallSound(int material, double volume, double pan);
    virtual void PlayTripSkinSound(int skin, double volume, double pan);

    // --- what the zone behaviours change on the course beyond the ball ---
    double phase = 0;         // share of the pull hum's fade, 0..1 (magnets, suckers, funnels)
    double phasevoltarg = 0;  // the pull hum's target volume, 0..1, eased toward each frame
    int stones = 0;           // stones lit toward the portals
    // The trajectory markers ride over a relief zone while the ball rests; the course samples
    // `calc` at its markers when this is the frame's trajectory pass and the ball is on `floor`.
    virtual void TrajectoryHeights(const HeightField& calc, rt::DisplayObject& zone, int floor, double height) {}
    // The ramp guides sample a relief zone's field over its bounds until the hole's guides are done.
    virtual void RampGuideScan(const HeightField& calc, rt::DisplayObject& zone, int floor, double height) {}
    // Around each floor pass of a zone script: the guides are drawn afresh on every pass until one
    // pass has drawn them, and then kept for the rest of the hole.
    virtual void RampGuidesBeginPass() {}
    virtual void RampGuidesEndPass() {}
    // Adds the visible guide of lift `id` (1..lifttot) to the greens.
    virtual void AddLiftGuide(int id) {}
    // The controller's numbered state slots (g_state 0..100); empty while there is no controller.
    virtual std::span<int> stateSlots() { return {}; }
    // The trips' controller counts paint balloons as the ball first meets them; the new count, or
    // 0 where there is no such count (the balloon then keeps no state).
    virtual int RaisePaintCount() { return 0; }
    // Places the art of a shape zone made at run time (a paint spill) over it.
    virtual void PositionShape(rt::DisplayObject& zone) {}
    virtual void Ball_InModel() { mode = Mode::inmodel; }
    // A model point in the space of the ball's masked layer (where the paw swipe is drawn).
    virtual rt::Point ModelToMaskedObject(double x, double y, double z) const { return {x, y}; }
    // One particle of `type` at the ball's drawn position, launched along `angle` degrees.
    virtual void BallParticle(int type, double scale, double angle, int colour = 0) {}

private:
    std::set<std::string, std::less<>> tracedGreensFaults_;
};

}  // namespace nf
