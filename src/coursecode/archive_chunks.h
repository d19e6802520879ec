#pragma once
// The salvage grid of the keep's three archive holes. The ball flies over a grid of chunk clips
// ("C1" .. "Cn" of the course animation, or the grid's markers "chunk1" .. "chunkn" where the art
// has no chunk clips); each chunk it passes plays its salvage once, and the hole holds the ball
// (not pottable, hover forced) until every chunk of its last pass is reached.
//
// The reveal queue: -1 idle (the grid is left alone), 0 hides every chunk but the one the hole
// keeps standing, n >= 1 shows chunk n in the next step (one chunk per frame), past the count the
// reveal is over.
//
// A chunk the art lacks is passed over: the reveal moves on to the next number, and the pass
// counts the missing chunk as reached and finished, so missing art never holds a hole for ever.
// The last chunk of the last pass salvages itself once every other chunk is reached.

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace rt {
class Clip;
}

namespace nf {

class ArchiveChunks {
public:
    static constexpr int kStates = 101;

    // `hole` 0, 1, 2 for the first, second and third archive hole.
    explicit ArchiveChunks(int hole) : hole_(hole) {}

    int hole() const { return hole_; }
    // The chunk that stays standing while the rest of the grid is hidden.
    int keptChunk() const;

    // Hides the grid's markers; with `restore` and a stage label the chunk clips go straight to it.
    void SetupMarkers(rt::Clip& anim, int count, bool restore, std::string_view label, int holeStage);
    // Shows chunk n, on `label` unless it takes no part or already stands further on, and moves
    // the queue past it. A chunk the art lacks is skipped; answers whether the chunk exists.
    bool ChunkToLabel(rt::Clip& anim, int n, int count, std::string_view label, int holeStage);
    // One queue step: `prime` and `chunks` are this frame's cues.
    void QueueCheck(rt::Clip& anim, int count, std::string_view label, int holeStage, bool prime, bool chunks);

    // The state animation of chunk `slot` at `value` (the machinery's object form on the clip
    // prefix given), answering -1 ahead, 0 nothing new, 1 started, 2 jumped.
    using StateAnimFn = std::function<int(int slot, int value, std::string_view prefix)>;

    struct Pass {
        std::vector<int> salvaged;  // chunks whose salvage started this frame (play their sounds)
        int reached = 0;
        int finished = 0;
        bool allReached = false;
        bool allFinished = false;
        bool stageAdvanced = false;  // slot 0 rose to the pass's stage this frame
        bool released = false;       // the last pass is reached: the hole may be holed
        int nextFloor = 0;           // the floor of the next grid to set up, 0 for none
    };
    // The chunk handling of one pass, every frame after the queue step. `g_state` holds the
    // hole's state slots (slot 0 the hole stage).
    Pass Step(rt::Clip& anim, int count, int stage, int laststage, std::array<int, kStates>& g_state,
              const StateAnimFn& stateAnim);

    int chunkqueue = -1;

private:
    rt::Clip* chunk(rt::Clip& anim, int n, bool& markers) const;

    int hole_;
};

// The hover height of the third archive hole's ball by hole stage (0, 1, 2 and on).
double ArchiveHoverHeight(int holeStage);
// The queue's stage label of the third archive hole by hole stage: none, "s2a", "s3a", "s3b".
std::string_view ArchiveStageLabel(int holeStage);

}  // namespace nf
