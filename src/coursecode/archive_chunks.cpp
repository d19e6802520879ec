#include "coursecode/archive_chunks.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "runtime/scene/clip.h"

namespace nf {
namespace {

bool standsOnOneOf(const rt::Clip& c, std::initializer_list<std::string_view> labels) {
    const std::string& here = c.currentFrameLabel();
    return !here.empty() && std::find(labels.begin(), labels.end(), here) != labels.end();
}

// A chunk already standing on the end of this or a later stage keeps its place when the grid is
// revealed again.
bool alreadyFurther(const rt::Clip& c, std::string_view label) {
    if (label == "s1a") return standsOnOneOf(c, {"s1b", "s2b", "s3b"});
    if (label == "s2a") return standsOnOneOf(c, {"s2b", "s3b"});
    if (label == "s3a") return standsOnOneOf(c, {"s3b"});
    return false;
}

std::string named(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace

int ArchiveChunks::keptChunk() const {
    static constexpr int kKept[] = {7, 1, 8};
    return kKept[std::clamp(hole_, 0, 2)];
}

rt::Clip* ArchiveChunks::chunk(rt::Clip& anim, int n, bool& markers) const {
    markers = anim.childNamed("C1") == nullptr;
    return anim.childNamed<rt::Clip>(named(markers ? "chunk" : "C", n));
}

void ArchiveChunks::SetupMarkers(rt::Clip& anim, int count, bool restore, std::string_view label, int holeStage) {
    const bool clips = anim.childNamed("C1") != nullptr;
    for (int n = 1; n <= count; ++n) {
        // A placeholder may be a plain drawing as well as a clip.
        rt::DisplayObject* marker = anim.childNamed(named("chunk", n));
        if (clips) {
            // The chunk clips stand in the grid; their placeholders go.
            if (marker) marker->setVisible(false);
            if (restore && !label.empty()) ChunkToLabel(anim, n, count, label, holeStage);
        } else if (auto* clip = dynamic_cast<rt::Clip*>(marker)) {
            // Without chunk clips the markers are the grid (the machinery places them).
            clip->gotoAndStop(1);
        }
    }
}

bool ArchiveChunks::ChunkToLabel(rt::Clip& anim, int n, int /*count*/, std::string_view label, int holeStage) {
    rt::Clip* c = anim.childNamed<rt::Clip>(named("C", n));
    if (!c) {
        // Passing a missing chunk by keeps the rest of the grid coming.
        chunkqueue = std::max(chunkqueue, n) + 1;
        return false;
    }
    const bool sitsOut = holeStage == 2 && n == 9;  // the ninth chunk takes no part in the last stage
    if (!label.empty() && !sitsOut && !alreadyFurther(*c, label)) c->gotoAndStop(label);
    c->setVisible(true);
    chunkqueue = std::max(chunkqueue, n) + 1;
    return true;
}

void ArchiveChunks::QueueCheck(rt::Clip& anim, int count, std::string_view label, int holeStage, bool prime,
                               bool chunks) {
    if (prime && chunkqueue == -1) chunkqueue = 0;
    if (!anim.childNamed("C1")) return;
    if (chunkqueue == 0) {
        for (int n = 1; n <= count; ++n)
            if (n != keptChunk())
                if (auto* c = anim.childNamed<rt::Clip>(named("C", n))) c->setVisible(false);
    }
    if (chunks) chunkqueue = 1;
    if (chunkqueue >= 1 && chunkqueue <= count) ChunkToLabel(anim, chunkqueue, count, label, holeStage);
}

ArchiveChunks::Pass ArchiveChunks::Step(rt::Clip& anim, int count, int stage, int laststage,
                                        std::array<int, kStates>& g_state, const StateAnimFn& stateAnim) {
    Pass pass;
    const int holeStage = g_state[0];
    bool lastReached = false;
    for (int a = 1; a <= count && a < kStates; ++a) {
        bool markers = false;
        rt::Clip* c = chunk(anim, a, markers);
        if (!c) {
            // Nothing drawn to salvage: the chunk must not keep the hole from its end.
            ++pass.reached;
            ++pass.finished;
            if (a == count) lastReached = true;
            continue;
        }
        const int result = stateAnim(a, stage, markers ? "chunk" : "C");
        if (result < 0) continue;
        const bool staged = hole_ == 2 && !markers;
        if (result == 2) {
            static constexpr std::string_view kEnds[] = {"s1b", "s2b", "s3b"};
            const std::string_view end = kEnds[std::clamp(holeStage, 0, 2)];
            if (staged && c->frameOfLabel(end) > 0)
                c->gotoAndStop(end);
            else
                c->gotoAndStop(c->totalFrames());
        } else if (result == 1) {
            if (staged && holeStage >= 1)
                c->gotoAndPlay(holeStage == 1 ? "s2a" : "s3a");
            else
                c->gotoAndPlay(2);
            pass.salvaged.push_back(a);
        } else if (standsOnOneOf(*c, {"s2a", "s3a"})) {
            c->play();
        }
        ++pass.reached;
        if (a == count) lastReached = true;
        if (standsOnOneOf(*c, {"s1b", "s2b", "s3b"}) || c->onLastFrame()) ++pass.finished;
    }
    pass.allReached = pass.reached == count;
    pass.allFinished = pass.finished == count;
    if (pass.allFinished && g_state[0] < stage) {
        // Once per pass: a queue reset every frame would keep restarting the reveal.
        g_state[0] = stage;
        chunkqueue = 1;
        pass.stageAdvanced = true;
    }
    if (stage == laststage) {
        // Only the last chunk salvages itself, and only up to the pass's value.
        if (pass.reached == count - 1 && !lastReached && count < kStates && g_state[count] < stage)
            g_state[count] += 1;
        pass.released = pass.allReached;
    } else if (pass.stageAdvanced) {
        pass.nextFloor = 4 + 2 * g_state[0];
    }
    return pass;
}

double ArchiveHoverHeight(int holeStage) {
    if (holeStage <= 0) return 400;
    return holeStage == 1 ? 600 : 800;
}

std::string_view ArchiveStageLabel(int holeStage) {
    static constexpr std::string_view kLabels[] = {"", "s2a", "s3a", "s3b"};
    return kLabels[std::clamp(holeStage, 0, 3)];
}

}  // namespace nf
