#pragma once
// The running course: one object per played course, made by the shell's CourseAdd and never
// reset in place (a restart, a jump and a continue all tear it down and build a new one). It owns
// the course's scene (artwork, the hidden collision floors, the visible greens, the ball's clips,
// the on-screen controls), its behaviour objects (animation controller, hole table) and the state
// the rest of course play reads and writes.
//
// Scene tree after construction, first at the back:
//   abstractBG (trips) · camera [visgreens, rampguides, animation, ballobjects, colcont,
//   controlarrow, ballobscure] · floors (hidden, holds ballmodel) · UIcont [fingernotice, holeflag,
//   ballLocator, results3D, dragpoint, dragnotice, pausebutton, tipfill, tipbutton, restartbutton,
//   core (relic)] · settingsbutton, profilebutton, Modcont (trips) · readout (hidden).
// The ball's art lives in `ballobjects` (moved into the artwork's `ballfront` by BallHome).

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/course_record.h"
#include "core/get.h"
#include "course/course_control.h"
#include "course/course_kind.h"
#include "course/green_projection.h"
#include "coursecode/story_holes.h"
#include "enums/play.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"
#include "shell/screens.h"

namespace nf {

class BallLog;

// What a course is built with besides the shell: the controllers by name and the ball log.
struct CourseParts {
    const ControlMakers* controls = nullptr;  // null: every course gets the plain controller
    BallLog* ballLog = nullptr;               // null: no log
};

class Course final : public CourseScreen {
public:
    // Constants for the object's life.
    static constexpr bool showUIbuttons = true;
    static constexpr int vector_res = 8;  // hidden collision floors: model unit × 8 = hit-test unit
    static constexpr int floorTot = 9;
    static constexpr int its_minimum = 2;
    static constexpr int physicsmultiplier = 2;
    static constexpr double hitfullpow = 12;
    static constexpr int lifttot = 8;
    static constexpr int trajtot = 5;

    // Builds the course of `courseID` and starts play on `starthole` (-1 starts over). An id
    // outside the course table builds nothing (traced); the shell then drops it.
    Course(const ScreenContext& context, const CourseParts& parts, int courseID, int starthole,
           bool restart = false, bool cont = false);
    ~Course() override;

    // --- CourseScreen ---
    void Update() override;
    // The only teardown: hides the restart confirmation, saves, drops the artwork, stops the
    // course's loops and asks the shell to remove the course. The music plays on.
    void PrepareForRemoval() override;
    int CourseID() const override { return courseID; }
    int CurrentHole() const override { return current_hole; }
    std::shared_ptr<rt::Container> Artwork() const override;
    void SaveGameStateBeforeClose() override;
    void ConfirmRestartHide() override;
    void AimingCancel() override {}
    void SkinUpdate() override {}
    bool InHoleTransition() const override { return intransition; }
    void SetAutorestart() override { autorestart = true; }
    std::shared_ptr<rt::DisplayObject> TipButton() const override { return tipbutton; }
    std::shared_ptr<rt::Container> UIcont() const override { return uicont; }
    bool ShowUIbuttons() const override { return showUIbuttons; }

    // Stops the course's loop channels; the ambience and the music are left alone.
    static void LoopsOff();
    // Shows the current hole's frame on every floor layer of both greens.
    void UpdateFloorFrames();
    // True when the course was built (its id is in the course table).
    bool built() const { return kind_ != nullptr; }

    // --- coordinate mapping (course_mapping.cpp) ---
    double GlobalX(double x) const;
    double GlobalY(double y) const;
    rt::Point ModelToFlatCoords(double x = 0, double y = 0, double z = 0) const;
    void ModelToMaskedObject(rt::DisplayObject& clip, double x = 0, double y = 0, double z = 0) const;
    rt::Point ModelToScreenPoint(double x = 0, double y = 0, double z = 0) const;
    void FlatToUI(rt::DisplayObject& clip, rt::Point p) const;
    void ModelToUI(rt::DisplayObject& clip, double x = 0, double y = 0, double z = 0) const;
    void Ball3DToUI(rt::DisplayObject& clip, rt::Point p) const;
    // The projection, the hole's green and the camera as the mapping sees them now.
    GreenProjection projection() const;
    GreenPlacement placement() const { return {green_xscreen, green_yscreen, green_zoom}; }
    CameraView cameraView() const;

    // --- identity and kind ---
    int courseID = 0;
    int holeTot = 18;
    bool relicmode = false;
    bool abstractmode = false;
    int starthole = -1;
    CourseRecord coursesave{0};
    // Story courses only: the location's hole table.
    std::unique_ptr<HoleTable> holes;
    TintFunction Tintfunction = nullptr;

    // --- play state ---
    int mode = Mode::noplay;
    int current_hole = 0;
    int holestartstate = HoleState::notready;
    std::int32_t launchtime = 0;
    std::int32_t fallbackwait = 20000;
    std::int32_t power = 0;
    std::int32_t power_prev = 0;
    bool autorestart = false;
    bool intransition = false;
    int medalcount = 0;
    bool flagpoint = true;
    bool slow = false;
    bool docollision = true;
    int its = 2;
    int stones = 0;
    std::int32_t readytime = 0;
    bool score_submitted = false;
    bool restingchecked = false;
    bool trajpass = false;
    bool holeoutside = false;
    double flarescale = 0;
    double resultfade = 0;
    int resultcol = 0;
    int ballripple_inc = 0;

    // --- course clock ---
    std::int32_t sessionFrame = 0;
    std::int32_t sessionTime = 0;

    // --- stopwatches (course-clock ms) ---
    std::int32_t stopwatch_mouseoverball = 0, stopwatch_hit = 0, stopwatch_showlocator = 0,
                 stopwatch_medalshow = 0, stopwatch_inhole = 0, stopwatch_holedrop = 0, stopwatch_slow = 0,
                 stopwatch_inplay = 0, stopwatch_destroyed = 0, stopwatch_holeballstart = 0;

    // --- green geometry ---
    double green_floorgap = 0.3;
    double green_zoom = 2;
    double green_yscale = 0.48;
    double green_angle = 38;
    double angcos = 0, angsin = 0, mangcos = 0, mangsin = 0;
    double green_xscreen = 0, green_yscreen = 0;

    // --- ball view ---
    double xpball_3D = 0, ypball_3D = 0;
    double boffsetx = 0, boffsety = 0;
    double xpball_screen = 0, ypball_screen = 0;
    double ballglobalx = 0, ballglobaly = 0;

    // --- camera ---
    double camzoom_min = 1, camzoom_max = 1;
    double camzoom_mult = 0, camzoom_manual = 1, camlag = 0;
    double camx = 0, camx_targ = 0, camx_targ_ease = 0, camy = 0, camy_targ = 0, camy_targ_ease = 0;
    double camx_targ_adjusted = 0, camy_targ_adjusted = 0;
    bool camx_lock = false, camy_lock = false, forcecam = false;
    double camzoom = 1, camzoom_adjusted = 1, camzoom_targ = 1;

    // --- rolling-sound phase ---
    double phase = 0;

    // --- scene ---
    std::shared_ptr<rt::Clip> abstractBG;  // trips
    std::shared_ptr<rt::Container> camera;
    std::shared_ptr<rt::Clip> animation;
    std::unique_ptr<Course_ControlBase> animcontrol;
    std::shared_ptr<rt::Clip> amask;
    std::shared_ptr<rt::Clip> floors;     // hidden, scaled by vector_res; every shape test runs here
    std::shared_ptr<rt::Clip> visgreens;  // what the player sees of the greens
    std::vector<std::shared_ptr<rt::DisplayObject>> floorBitmaps;
    std::shared_ptr<rt::Container> rampguides;
    std::shared_ptr<rt::Clip> ballobjects;
    std::shared_ptr<rt::Shape> ball_line;
    std::array<std::shared_ptr<rt::Clip>, 3> paintball{};  // trips
    std::shared_ptr<rt::Container> colcont;
    std::shared_ptr<rt::Container> uicont;
    std::shared_ptr<rt::Clip> fingernotice;
    std::shared_ptr<rt::Clip> holeflag;
    std::shared_ptr<rt::Clip> ballLocator;
    std::shared_ptr<rt::Clip> results3D;
    std::shared_ptr<rt::Container> trajectory;
    std::array<std::shared_ptr<rt::Clip>, trajtot> marker{};
    std::shared_ptr<rt::Container> controlarrow;
    std::shared_ptr<rt::Clip> dragpoint;
    std::shared_ptr<rt::Clip> dragnotice;
    std::shared_ptr<rt::Clip> ballmodel;
    std::shared_ptr<rt::Clip> pausebutton, tipbutton, restartbutton;
    std::shared_ptr<rt::Clip> tipfill;
    std::shared_ptr<rt::Clip> core;  // relic courses
    std::shared_ptr<rt::Clip> settingsbutton, profilebutton;  // trips
    std::shared_ptr<rt::Container> Modcont;  // trips
    std::shared_ptr<rt::DisplayObject> readout;
    std::shared_ptr<rt::Clip> ballobscure;

private:
    void Identify(int id, int hole);
    void BuildCamera();
    void AnimationAdd(int id);
    void BuildGreens();
    void BuildBallObjects();
    void BuildMarkers();
    void BuildButtons();
    void StartGreen(bool restart, bool cont);
    void ClearClock();

    const ScreenContext context_;
    CourseParts parts_;
    const CourseKind* kind_ = nullptr;
};

}  // namespace nf
