#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "coursecode/archive_chunks.h"
#include "runtime/art/symbol_builder.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

using rt::symbols::clipDef;
using rt::symbols::label;
using rt::symbols::place;

// A chunk's drawn passes: the first ends on "s1b", the second runs "s2a".."s2b", the third
// "s3a".."s3b" (the last frame).
std::shared_ptr<rt::SymbolDef> chunkDef() {
    auto d = clipDef("Chunk", 30);
    label(*d, 10, "s1b");
    label(*d, 11, "s2a");
    label(*d, 20, "s2b");
    label(*d, 21, "s3a");
    label(*d, 30, "s3b");
    return d;
}

// A course animation holding chunk clips C1..Cn (leaving out `missing`) and their markers.
std::unique_ptr<rt::Clip> grid(int count, int missing = 0) {
    auto anim = clipDef("Course0Anim", 1);
    auto chunk = chunkDef();
    auto marker = clipDef("Marker", 2);
    for (int n = 1; n <= count; ++n) {
        if (n != missing) place(*anim, chunk, 1, 1, "C" + std::to_string(n));
        place(*anim, marker, 1, 1, "chunk" + std::to_string(n));
    }
    auto clip = std::make_unique<rt::Clip>(anim);
    for (int n = 1; n <= count; ++n)
        if (auto* c = clip->childNamed<rt::Clip>("C" + std::to_string(n))) c->stop();
    return clip;
}

rt::Clip& C(rt::Clip& anim, int n) { return *anim.childNamed<rt::Clip>("C" + std::to_string(n)); }

std::string shown(rt::Clip& anim, int count) {
    std::string s;
    for (int n = 1; n <= count; ++n) {
        auto* c = anim.childNamed<rt::Clip>("C" + std::to_string(n));
        s += !c ? '-' : c->visible() ? '#' : '.';
    }
    return s;
}

// The machinery's state slots: started once when reached, jumped once when restored.
struct States {
    std::array<int, ArchiveChunks::kStates> g{}, a{}, animed{};
    States() {
        a.fill(0);
        animed.fill(0);
    }
    int operator()(int slot, int value, std::string_view) {
        auto s = static_cast<size_t>(slot);
        if (g[s] < value) return -1;
        if (animed[s] >= value) return 0;
        const int r = a[s] >= value ? 2 : 1;
        a[s] = animed[s] = value;
        return r;
    }
};

TEST(ArchiveChunkQueue, PrimeHidesTheGridThenTheCueRevealsOneChunkPerFrame) {
    auto anim = grid(14);
    ArchiveChunks chunks(0);
    chunks.QueueCheck(*anim, 14, "", 0, false, false);
    EXPECT_EQ(shown(*anim, 14), "##############");  // idle: as drawn
    chunks.QueueCheck(*anim, 14, "", 0, true, false);
    EXPECT_EQ(shown(*anim, 14), "......#.......");  // all but the kept seventh
    chunks.QueueCheck(*anim, 14, "", 0, true, false);  // a second prime changes nothing
    EXPECT_EQ(chunks.chunkqueue, 0);
    const struct {
        bool cue;
        const char* look;
    } frames[] = {{true, "#.....#......."}, {false, "##....#......."}, {false, "###...#......."}};
    for (const auto& f : frames) {
        chunks.QueueCheck(*anim, 14, "", 0, false, f.cue);
        EXPECT_EQ(shown(*anim, 14), f.look);
    }
    for (int k = 0; k < 20; ++k) chunks.QueueCheck(*anim, 14, "", 0, false, false);
    EXPECT_EQ(shown(*anim, 14), "##############");
    EXPECT_EQ(chunks.chunkqueue, 15);
}

TEST(ArchiveChunkQueue, AMissingChunkIsPassedByAndDoesNotHoldTheHole) {
    auto anim = grid(9, 4);
    ArchiveChunks chunks(0);
    chunks.QueueCheck(*anim, 9, "", 0, true, false);
    for (int k = 0; k < 12; ++k) chunks.QueueCheck(*anim, 9, "", 0, false, k == 0);
    EXPECT_EQ(shown(*anim, 9), "###-#####");
    EXPECT_EQ(chunks.chunkqueue, 10);

    States st;
    for (int n = 1; n <= 8; ++n)
        if (n != 4) st.g[static_cast<size_t>(n)] = 1;  // the ball passed every drawn chunk but the last
    auto pass = chunks.Step(*anim, 9, 1, 1, st.g, std::ref(st));
    EXPECT_FALSE(pass.released);
    pass = chunks.Step(*anim, 9, 1, 1, st.g, std::ref(st));  // the last salvaged itself
    EXPECT_TRUE(pass.allReached);
    EXPECT_TRUE(pass.released);
}

TEST(ArchiveChunkPass, EachChunkSalvagesOnceAndTheLastOneSalvagesItself) {
    auto anim = grid(14);
    ArchiveChunks chunks(0);
    States st;
    std::multiset<int> salvaged;
    ArchiveChunks::Pass pass;
    for (int n = 1; n <= 13; ++n) {
        st.g[static_cast<size_t>(n)] = 1;
        for (int f = 0; f < 2; ++f) {
            pass = chunks.Step(*anim, 14, 1, 1, st.g, std::ref(st));
            salvaged.insert(pass.salvaged.begin(), pass.salvaged.end());
        }
        EXPECT_EQ(C(*anim, n).currentFrame(), 2) << n;
        EXPECT_TRUE(C(*anim, n).isPlaying()) << n;
        if (n < 13) {
            EXPECT_FALSE(pass.released) << n;
        }
    }
    // Thirteen reached: the fourteenth's slot rose once, and it salvaged the next frame.
    EXPECT_TRUE(pass.released);
    EXPECT_EQ(st.g[14], 1);
    for (int f = 0; f < 5; ++f) chunks.Step(*anim, 14, 1, 1, st.g, std::ref(st));
    EXPECT_EQ(st.g[14], 1);
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(salvaged.count(n), 1u) << n;
    EXPECT_EQ(st.g[0], 0);  // the animations still run

    for (int n = 1; n <= 14; ++n) C(*anim, n).gotoAndStop(1000);
    pass = chunks.Step(*anim, 14, 1, 1, st.g, std::ref(st));
    EXPECT_TRUE(pass.allFinished && pass.stageAdvanced);
    EXPECT_EQ(st.g[0], 1);
    chunks.chunkqueue = 15;
    pass = chunks.Step(*anim, 14, 1, 1, st.g, std::ref(st));
    EXPECT_FALSE(pass.stageAdvanced);
    EXPECT_EQ(chunks.chunkqueue, 15);  // a finished grid is not revealed over and over
}

TEST(ArchiveChunkPass, AFinishedFirstGridOfTheThirdHoleLeadsToTheNextFloorOnce) {
    auto anim = grid(9);
    ArchiveChunks chunks(2);
    States st;
    for (int n = 1; n <= 9; ++n) {
        st.g[static_cast<size_t>(n)] = 1;
        C(*anim, n).gotoAndStop("s1b");
    }
    st.a = st.g;  // as drawn at rest, without starting anything
    st.animed = st.g;
    auto pass = chunks.Step(*anim, 9, 1, 3, st.g, std::ref(st));
    EXPECT_TRUE(pass.stageAdvanced);
    EXPECT_FALSE(pass.released);
    EXPECT_EQ(pass.nextFloor, 6);
    EXPECT_EQ(st.g[0], 1);
    pass = chunks.Step(*anim, 9, 2, 3, st.g, std::ref(st));
    EXPECT_EQ(pass.reached, 0);
    EXPECT_EQ(pass.nextFloor, 0);
}

TEST(ArchiveChunkPass, AResumeAtTheLastStageShowsTheReachedChunksFinished) {
    auto anim = grid(9);
    ArchiveChunks chunks(2);
    States st;
    st.g[0] = 2;
    for (int n = 1; n <= 9; ++n) st.g[static_cast<size_t>(n)] = n <= 4 ? 3 : 2;
    st.a = st.g;  // restored from the record; nothing shown yet
    // The build's restore and the stage setups: queue from 1, markers hidden, chunks to "s3a".
    chunks.chunkqueue = 1;
    chunks.SetupMarkers(*anim, 9, true, "", 2);
    chunks.SetupMarkers(*anim, 9, false, "s3a", 2);
    chunks.QueueCheck(*anim, 9, ArchiveStageLabel(2), 2, false, false);
    auto pass = chunks.Step(*anim, 9, 3, 3, st.g, std::ref(st));
    EXPECT_EQ(pass.reached, 4);
    EXPECT_TRUE(pass.salvaged.empty());  // restored chunks jump, they do not salvage again
    for (int k = 0; k < 10; ++k) {
        chunks.QueueCheck(*anim, 9, ArchiveStageLabel(2), 2, false, false);
        chunks.Step(*anim, 9, 3, 3, st.g, std::ref(st));
    }
    EXPECT_EQ(shown(*anim, 9), "#########");
    const struct {
        int chunk;
        const char* label;
        int frame;
    } looks[] = {{1, "s3b", 30}, {4, "s3b", 30}, {5, "s3a", 21}, {8, "s3a", 21}, {9, "", 1}};
    for (const auto& l : looks) {
        EXPECT_EQ(C(*anim, l.chunk).currentFrame(), l.frame) << l.chunk;
        EXPECT_EQ(C(*anim, l.chunk).currentFrameLabel(), l.label) << l.chunk;
    }
    EXPECT_EQ(ArchiveHoverHeight(2), 800);
}

}  // namespace
}  // namespace nf
