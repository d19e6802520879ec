/*
 * Plays the filling of a relic core on a small hand-built clip and checks both the picture and the
 * saved records. Points are written for the three holes of a core, Core::Setup prepares the clip,
 * and repeated Core::DNAUpdate calls move the ring until the relic shows or the frames run out.
 * Points must be in the course record before the updates, since they decide how far the ring goes.
 * Finding a relic writes to the global record, so the tests start from fresh save objects.
 */
#include "scores/core.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/course_record.h"
#include "core/global_record.h"
#include "core/save_data.h"
#include "core/save_fixture.h"
#include "core/score_bank.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "runtime/art/symbol_builder.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

using rt::symbols::clipDef;
using rt::symbols::place;

// A core clip of the parts the service reads: the ring's 100 frames, the strand, the relic and
// its two skins.
std::shared_ptr<rt::Clip> CoreClip() {
    // The skin spans the relic's 18 frames, so it can be found whichever relic is shown. The
    // instance names form the dotted paths the tests look up, such as relicprogress.relic.skin.
    auto skin = clipDef("TestSkin", 2);
    auto relic = clipDef("TestRelic", 18);
    place(*relic, skin, 1, 18, "skin");
    auto progress = clipDef("TestProgress", 1);
    place(*progress, clipDef("TestRing", 100), 1, 1, "progressring");
    place(*progress, clipDef("TestDna", 1), 1, 1, "dna");
    place(*progress, relic, 1, 1, "relic");
    auto core = clipDef("TestCore", 1);
    place(*core, clipDef("TestUnit", 6), 1, 1, "coreunit");
    place(*core, progress, 1, 1, "relicprogress");
    auto clip = std::make_shared<rt::Clip>(core);
    clip->stop();
    return clip;
}

class RelicCore : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        SaveData::CreateSaveObjects();
    }
    // Holes count from 0, so core 1 owns holes 3 to 5. A failed ASSERT leaves this helper alone;
    // the calling test goes on with the failure recorded.
    static void Points(int bank, int hole, int points) {
        rt::StoreValue* record = CourseRecord::dataForWriting(CName::keep_relic);
        ASSERT_NE(record, nullptr);
        rt::StoreValue* entry = ScoreBank::hole(*record, bank, hole);
        ASSERT_NE(entry, nullptr);
        (*entry)["points"] = points;
    }
    // The path must lead to a Clip: the result of the cast is dereferenced without a check.
    static rt::Clip& Part(rt::Clip& core, std::string_view path) {
        return *std::dynamic_pointer_cast<rt::Clip>(core.find(path));
    }
    // Frames of the shown core until the ring settles; answers the frame the relic showed on (0: never).
    static int Fill(rt::Clip& core, int bank) {
        // Frames count from 1 so that 0 is free to mean the relic did not show within 120 updates.
        for (int frame = 1; frame <= 120; ++frame) {
            Core::DNAUpdate(core, bank, CName::keep_relic);
            if (Part(core, "relicprogress.relic").visible()) return frame;
        }
        return 0;
    }
};

TEST_F(RelicCore, ARingPastEightyPercentFindsTheRelicOnce) {
    // The share is out of 3 × 10000 = 30000 points, and it has to exceed 0.8, so 24000 is not
    // enough. In the current bank a larger share ends on a lower ring frame: 20 at 0.8 and 19 at
    // 0.8167.
    const struct {
        int points[3];
        int bank;
        int ringTarget;
        bool found;
    } cases[] = {
        {{9000, 8000, 7500}, SBank::current, 19, true},  // 24500: 0.8167
        {{8000, 8000, 8000}, SBank::current, 20, false},  // 24000: 0.8 stops short
        {{10000, 10000, 10000}, SBank::bestholes, 100, false},  // the best holes never find
    };
    for (const auto& c : cases) {
        // Resets the saves for each case; otherwise the relic found in the first case would still
        // be recorded when the second expects none.
        SaveTest::SetUp();
        SaveData::CreateSaveObjects();
        for (int hole = 0; hole < 3; ++hole) Points(c.bank, 3 + hole, c.points[hole]);
        auto core = CoreClip();
        Core::Setup(*core, 1, CName::keep_relic, nullptr);
        // Core numbers start at 0 and frames at 1, so core 1 stands on frame 2.
        EXPECT_EQ(Part(*core, "coreunit").currentFrame(), 2);
        EXPECT_EQ(Part(*core, "relicprogress.relic").currentFrame(), 2) << "relic 1 of the keep";
        EXPECT_FALSE(Part(*core, "relicprogress.relic").visible());

        EXPECT_EQ(Fill(*core, c.bank) > 0, c.found) << c.points[0] + c.points[1] + c.points[2];
        // Fill returns as soon as the relic shows, when the ring may still be moving; these
        // updates let it settle before its frame is read.
        for (int i = 0; i < 60; ++i) Core::DNAUpdate(*core, c.bank, CName::keep_relic);
        EXPECT_EQ(Part(*core, "relicprogress.progressring").currentFrame(), c.ringTarget);
        // An entry of -1 means the relic is still locked.
        EXPECT_EQ(GlobalRecord::entry("species", 1) != -1, c.found);
        // This forbids the strand beside a found relic; in the cases without one it accepts either
        // state.
        EXPECT_FALSE(Part(*core, "relicprogress.dna").visible() && c.found);
        // Frame 1 is the plain skin. A full score in the best holes does not turn it gold either.
        EXPECT_EQ(Part(*core, "relicprogress.relic.skin").currentFrame(), 1);
    }
}

TEST_F(RelicCore, AFullCoreIsGoldAndUnlocksTheArrowWithItsRelic) {
    for (int hole = 15; hole < 18; ++hole) Points(SBank::current, hole, 10000);
    auto core = CoreClip();
    // 18 / 3 gives 6, one past the last core, and Setup has to hold it at 5. The bestrelic and
    // species entries below check index 5.
    Core::Setup(*core, 18 / 3, CName::keep_relic, nullptr);  // a finished course's hole 18: core 5
    EXPECT_EQ(Part(*core, "coreunit").currentFrame(), 6);
    ASSERT_GT(Fill(*core, SBank::current), 0);
    // 30000 of 30000 points is a share of exactly 1.
    EXPECT_DOUBLE_EQ(GlobalRecord::realEntry("bestrelic", 5), 1.0);
    EXPECT_NE(GlobalRecord::entry("arrowskin", ASkin::psyc), -1);
    EXPECT_NE(GlobalRecord::entry("species", 5), -1);
    EXPECT_EQ(Part(*core, "relicprogress.relic.skin").currentFrame(), 2);
    for (int i = 0; i < 60; ++i) Core::DNAUpdate(*core, SBank::current, CName::keep_relic);
    EXPECT_EQ(Part(*core, "relicprogress.progressring").currentFrame(), 1);

    // A relic once found shows at once on a later set-up, in gold.
    auto again = CoreClip();
    // The second clip gets no DNAUpdate, so what it shows can come only from the records the first
    // one left.
    Core::Setup(*again, 5, CName::keep_relic, nullptr);
    EXPECT_TRUE(Part(*again, "relicprogress.relic").visible());
    EXPECT_FALSE(Part(*again, "relicprogress.dna").visible());
    EXPECT_EQ(Part(*again, "relicprogress.relic.skin").currentFrame(), 2);
}

}  // namespace
}  // namespace nf
