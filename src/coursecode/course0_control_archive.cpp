// The archive's machinery: the ball flies over grids of chunks and salvages each one it passes;
// the hole holds it (not pottable, hover forced) until its last grid is reached. The third hole
// stacks three grids on floors 4, 6 and 8, each revealed in turn by a stage of its own.
#include <algorithm>
#include <string>

#include "core/data.h"
#include "core/set.h"
#include "core/sfx.h"
#include "course/course.h"
#include "coursecode/course0_control.h"
#include "enums/collections.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

struct ArchiveHoleArt {
    int count;
    const char* salvage;  // five variants
};
constexpr ArchiveHoleArt kArchives[] = {
    {14, "snd_maritimeobjects"}, {18, "snd_maritimeappliance"}, {9, "snd_maritimebuilding"}};

// The archive's loops and the ball's skin; the materials differ by hole.
void ArchiveSetup(Course& course, int surface) {
    SFX::playSound("snd_archiveloop", SChan::envloop, 0.2, -1);
    SFX::playSound("snd_podsloop", SChan::extloop, 0.4, -1);
    course.BallType(BType::orange);
    course.ball.main_surfID = surface;
    course.ball.main_wallID = MatID::glass;
}

// The drawn floor n of the last archive hole: its layer "floor" n of the course animation. The
// upper grids are drawn only once the ball has come up to them, so the floor it flies over is
// the one in sight.
void ShowDrawnFloor(rt::Clip* animation, int floor, bool visible) {
    if (!animation) return;
    if (auto* layer = animation->childNamed("floor" + std::to_string(floor))) layer->setVisible(visible);
}

}  // namespace

void Course0_Control::ArchiveHole(int hole) {
    if (archive_.hole() == hole) return;
    // The queue carries over from hole to hole: a hole's first play decides whether to reset it.
    const int queue = archive_.chunkqueue;
    archive_ = ArchiveChunks(hole);
    archive_.chunkqueue = queue;
}

void Course0_Control::ChunksSetup(Course& course, int floor, int count, bool restore, std::string_view label) {
    course.ball.pottable = false;
    course.ball.hover_forced = true;
    if (!animation) return;
    archive_.SetupMarkers(*animation, count, restore, label, g_state[0]);
    if (animation->childNamed("C1")) return;
    // Without chunk clips the markers are the grid: each stands over its zone at ground height,
    // in the course animation's own coordinates (it lives under the camera).
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        auto* marker = animation->childNamed("chunk" + number);
        const auto* zone = Zones::GetClip(course, floor, "activate" + number);
        if (!marker || !zone) continue;
        const rt::Point at = course.ModelToScreenPoint(zone->x(), zone->y(), floor * 100);
        marker->setPosition(at.x, at.y);
    }
}

void Course0_Control::ChunksQueueCheck(int count, std::string_view label) {
    if (!animation) return;
    const bool prime = Cue("prime");
    const bool chunks = Cue("chunks");
    if (chunks && animation->childNamed("C1")) SFX::playSound("snd_gridappear", SChan::gen, 0.7);
    archive_.QueueCheck(*animation, count, label, g_state[0], prime, chunks);
}

void Course0_Control::ArchivePass(Course& course, int count, int stage, int laststage) {
    if (!animation) return;
    BallManager& ball = course.ball;
    const int hole = archive_.hole();
    const auto chunkAnim = [this](int slot, int value, std::string_view prefix) {
        StateAnim(slot, value, {.prefix = prefix});
        return stateresult;
    };
    const int hover = ball.hover_altitude;
    const bool held = !ball.pottable;
    const ArchiveChunks::Pass pass = archive_.Step(*animation, count, stage, laststage, g_state, chunkAnim);
    for ([[maybe_unused]] int chunk : pass.salvaged) {
        SFX::playSound(kArchives[hole].salvage, SChan::gen, 1, 0, ball.ballspeakerpan, 5);
        SFX::playSound("snd_salvageactivate", SChan::gen, 0.7, 0, ball.ballspeakerpan, 2);
    }
    // Salvaged chunks drip as they rise.
    GameRandom& random = Data::rng();
    for (int a = 1; a <= count; ++a) {
        const std::string name = "C" + std::to_string(a);
        const auto* chunk = animation->childNamed<rt::Clip>(name);
        if (!chunk || chunk->currentFrame() == 1) continue;
        const double scale = 2.0 / (hole + 2);
        if (random.below(16 * count) == 0) PEmitArea(PType::driparchive, name, "", scale);
        const bool midway = chunk->currentFrame() > 10 && chunk->totalFrames() - chunk->currentFrame() > 10;
        if (hole < 2 && midway && random.below(3) == 0) PEmitArea(PType::driparchive, name, "", scale);
    }
    // The ball rises toward the next grid before the salvage has finished playing. The pass's own
    // stage says which grid is next: the hole's stage has already moved on in the frame the pass
    // finishes.
    if (hole == 2 && pass.allReached && stage < laststage) ball.hover_altitude = static_cast<int>(ArchiveHoverHeight(stage));
    if (pass.released) {
        ball.pottable = true;
        ball.hover_forced = false;
        course.flagpoint = true;
    }
    if (pass.nextFloor) ChunksSetup(course, pass.nextFloor, 9);
    // Nothing moves a ball at rest: one resting in the air when the grid raises it toward the next
    // one, or lets it go over the cup, would hang there. It is set going, so it rises, or its
    // propeller shuts and it lands.
    const bool asked = ball.hover_altitude != hover || (held && pass.released);
    if (asked && course.mode == Mode::resting && ball.ball_mode == BMode::propellor) course.Ball_InPlay();
}

void Course0_Control::Archive1(Course& course) {
    ArchiveHole(0);
    Build("archive2");
    if (stateresult == kStarted || stateresult == kJumped) {
        ArchiveSetup(course, MatID::wood);
        course.ball.hover_altitude = 800;
        if (stateresult == kJumped) archive_.chunkqueue = 1;  // a restored grid is revealed again at once
        ChunksSetup(course, 8, kArchives[0].count, stateresult == kJumped);
        if (stateresult == kStarted) {
            AddClouds();
            SFX::playSound("snd_tourtransition", SChan::long_, 1.3);
        }
    }
    ChunksQueueCheck(kArchives[0].count);
    ArchivePass(course, kArchives[0].count, 1, 1);
}

void Course0_Control::Archive2(Course& course) {
    ArchiveHole(1);
    const BallManager& ball = course.ball;
    if (ball.xp < -92 && ball.yp < -48)
        Mask(course, "archive2c");
    else if ((ball.xp < -49 && ball.yp < 48) || (ball.xp < 44 && ball.yp < -47) || ball.yp < -113)
        Mask(course, "archive2b");
    else
        Mask(course, ball.xp < 48 ? "archive2" : "");
    Build("archive3");
    if (stateresult == kStarted || stateresult == kJumped) {
        ArchiveSetup(course, MatID::wood);
        course.ball.hover_altitude = 800;
        // A first play waits for its own "prime"; a restored grid is revealed again at once.
        archive_.chunkqueue = stateresult == kJumped ? 1 : -1;
        ChunksSetup(course, 8, kArchives[1].count, stateresult == kJumped);
    }
    if (Cue("snd_boxuptransition")) SFX::playSound("snd_boxuptransition", SChan::long_, 1.3);
    ChunksQueueCheck(kArchives[1].count);
    ArchivePass(course, kArchives[1].count, 1, 1);
}

void Course0_Control::Archive3(Course& course) {
    ArchiveHole(2);
    BallManager& ball = course.ball;
    const int count = kArchives[2].count;
    const auto grid = [this] { return 4 + 2 * std::min(2, g_state[0]); };
    const auto setUp = [this] { return stateresult == kStarted || stateresult == kJumped; };
    const auto transition = [this](std::string_view label) {
        if (const int frame = ReturnLabelFrame(label); frame > 0 && animation) animation->gotoAndPlay(frame);
    };

    Build("end");
    if (setUp()) {
        ArchiveSetup(course, MatID::concrete);
        colstage = 1;
        ball.hover_altitude = 400;
        FloorShape(course, 6, "ground", 2);
        FloorShape(course, 8, "ground", 2);
        for (int floor = 5; floor <= 9; ++floor) Set::VisFloor(course, floor, false);
        for (const int floor : {6, 8}) ShowDrawnFloor(animation.get(), floor, false);
        // The hatch over the cup stays out of sight until the last grid is done; its setup below
        // shows it again on a resume at that stage.
        if (auto* hatch = animation ? animation->childNamed("hatch") : nullptr) hatch->setVisible(false);
        if (stateresult == kJumped) {
            archive_.chunkqueue = 1;
            ChunksSetup(course, grid(), count, true);
        } else {
            archive_.chunkqueue = -1;
            ChunksSetup(course, 4, count);
        }
    }
    if (Cue("snd_crateuptransition")) SFX::playSound("snd_crateuptransition", SChan::long_, 1.3);

    // Each later grid: its floor comes up once the ball is there, the ball rises to it, and the
    // course animation plays the grid's transition.
    static constexpr struct {
        int floor;
        double hover;
        const char* label;
        const char* transition;
    } kGrids[] = {{6, 600, "s2a", "a3_s2"}, {8, 800, "s3a", "a3_s3"}};
    for (int s = 1; s <= 2; ++s) {
        const auto& next = kGrids[s - 1];
        StateAnim(0, s);
        if (stateresult < 0) continue;
        if (ball.cfloor >= next.floor) {
            FloorShape(course, next.floor, "ground", 1);
            Set::VisFloor(course, next.floor, true);
            ShowDrawnFloor(animation.get(), next.floor, true);
        }
        if (!setUp()) continue;
        colstage = s + 1;
        ball.hover_altitude = static_cast<int>(next.hover);
        SFX::playSound("snd_gridappear", SChan::gen, 0.7);
        ChunksSetup(course, grid(), count, false, next.label);
        transition(next.transition);
    }
    StateAnim(0, 3);
    if (setUp()) {
        colstage = 3;
        ball.hover_altitude = 800;
        ChunksSetup(course, grid(), count, false, "s3b");
        transition("a3_s3");
        if (auto* hatch = animation ? animation->childNamed<rt::Clip>("hatch") : nullptr) {
            hatch->setVisible(true);
            if (hatch->frameOfLabel("open") > 0)
                hatch->gotoAndPlay("open");
            else
                hatch->gotoAndPlay(2);
        }
    }

    ChunksQueueCheck(count, ArchiveStageLabel(g_state[0]));
    ArchivePass(course, count, std::min(2, g_state[0]) + 1, 3);
}

}  // namespace nf
