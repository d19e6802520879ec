#include "clips/scenery_clips.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/game_random.h"
#include "runtime/art/art_library.h"
#include "runtime/art/symbol_builder.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/clip_scripts.h"
#include "runtime/scene/container.h"

namespace nf {
namespace {

using rt::symbols::clipDef;

class SceneryClips : public ::testing::Test {
protected:
    void SetUp() override {
        random.reseed(7);
        BindSceneryClips(random);
    }
    void TearDown() override {
        for (const SceneryLoop& loop : SceneryLoops()) rt::ClipScripts::unbind(loop.symbol);
        for (const SceneryStill& still : SceneryStills()) rt::ClipScripts::unbind(still.symbol);
        for (const char* symbol : {"tankfishloop_66", "mountainfishschool_2", "bubbleup_65", "giraffetop_22",
                                   "monk01_123", "monk02_122", "hatch_311", "paintballoonanim_88", "l5key_84"})
            rt::ClipScripts::unbind(symbol);
    }
    // A fresh copy of a bound clip type with `frames` frames, as the artwork makes one.
    static std::shared_ptr<rt::Clip> Make(const std::string& symbol, int frames) {
        return std::make_shared<rt::Clip>(clipDef(symbol, frames));
    }
    GameRandom random;
};

TEST_F(SceneryClips, ALoopStartsOnADrawnFrameOfItsRangeAndLoopsFromFrame2) {
    const struct {
        const char* symbol;
        int frames, lowest, highest;
    } cases[] = {
        {"candlesglow_163", 130, 2, 81},
        {"flyingconstructionworkerbobbing_255", 260, 1, 240},  // a draw of frame 1 plays on from there
        {"signalman1_204", 60, 1, 39},                          // a draw of frame 0 plays on from frame 1
        // Draws at or past the loop end go on at once from frame 2.
        {"aquariumconveyors_62", 40, 1, 25},
        {"conveyormarkinganim_22", 60, 2, 49},  // the whole length
    };
    for (const auto& c : cases) {
        std::set<int> starts;
        for (int copy = 0; copy < 3000; ++copy) {
            auto clip = Make(c.symbol, c.frames);
            starts.insert(clip->currentFrame());
            EXPECT_TRUE(clip->isPlaying()) << c.symbol;
        }
        EXPECT_EQ(*starts.begin(), c.lowest) << c.symbol;
        EXPECT_EQ(*starts.rbegin(), c.highest) << c.symbol;
    }

    auto clip = Make("candlesglow_163", 130);
    clip->gotoAndPlay(119);
    clip->advance();
    EXPECT_EQ(clip->currentFrame(), 2) << "the loop end plays on from frame 2, never frame 1";
}

TEST_F(SceneryClips, ASeededGeneratorRepeatsItsStarts) {
    auto first = Make("dragonfly_9", 430);
    random.reseed(7);
    auto again = Make("dragonfly_9", 430);
    EXPECT_EQ(first->currentFrame(), again->currentFrame());
    EXPECT_GE(first->currentFrame(), 1);
    EXPECT_LE(first->currentFrame(), 399);
}

TEST_F(SceneryClips, NamePhasedCopiesStartByTheirNames) {
    // The artwork names a copy after it has entered frame 1: the copy takes its offset on its
    // first tick. A name yielding the loop end goes on from frame 2.
    const struct {
        const char* name;
        int frame;
    } cases[] = {{"f20", 21}, {"a0", 2}, {"fish", 2}, {"f", 2}, {"f183", 2}, {"f999", 2}};
    for (const auto& c : cases) {
        auto def = clipDef("Holder", 1);
        rt::symbols::place(*def, clipDef("tankfishloop_66", 200), 1, 1, c.name);
        rt::Clip art(def);
        auto fish = art.childAs<rt::Clip>(c.name);
        fish->advance();
        EXPECT_EQ(fish->currentFrame(), c.frame) << c.name;
        EXPECT_TRUE(fish->isPlaying()) << c.name;
    }
}

TEST_F(SceneryClips, StillsShowOneVariantAndOneShotsEndWhereTheyHold) {
    std::set<int> marks, craters;
    for (int copy = 0; copy < 400; ++copy) {
        auto mark = Make("paintmarks_211", 4);
        EXPECT_FALSE(mark->isPlaying());
        marks.insert(mark->currentFrame());
        craters.insert(Make("deep_crater_randomise_65", 3)->currentFrame());
    }
    EXPECT_EQ(marks, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(craters, (std::set<int>{2, 3}));

    auto hatch = Make("hatch_311", 30);
    EXPECT_FALSE(hatch->visible());
    EXPECT_FALSE(hatch->isPlaying());
    hatch->gotoAndPlay(20);
    hatch->advance();
    hatch->advance();
    EXPECT_EQ(hatch->currentFrame(), 21);

    auto def = clipDef("Green", 2);
    rt::symbols::place(*def, clipDef("l5key_84", 3), 1, 2, "key");
    rt::Clip green(def);
    ASSERT_NE(green.childByName("key"), nullptr);
    green.childAs<rt::Clip>("key")->advance();
    EXPECT_EQ(green.childByName("key"), nullptr);
}

// The first holes' artwork holds copies of the scenery clip types, each looping from its own
// start once the hole's section shows it.
TEST_F(SceneryClips, ThePilotHolesArtworkHoldsLoopingSceneryClips) {
    if (!rt::ArtLibrary::shared().has("Course0Anim")) {
        ASSERT_TRUE(rt::ArtLibrary::shared().loadFolders(rt::ArtLibrary::gameFolders()));
    }
    const struct {
        const char* section;
        const char* name;
        const char* symbol;
        int lowest, highest;  // where its loop may have started
    } cases[] = {
        {"ball_rainforest1", "lorikeet1", "rainbowlorikeet_8", 1, 400},
        {"ball_rainforest1", "dragonflyloop1", "dragonfly_9", 1, 400},
        {"ball_rainforest2", "dragonflyloop1", "dragonfly_9", 1, 400},
        {"ball_rainforest2", "lorikeet1", "rainbowlorikeet_8", 1, 400},
        {"ball_rainforest3", "keeper1", "zoo_clipboard_left_32", 2, 202},
        {"ball_rainforest3", "keeper2", "zoo_clipboard_right_35", 2, 252},
        {"ball_rainforest3", "giraffe1", "giraffetop_22", 2, 67},
    };
    for (const auto& c : cases) {
        const auto anim = rt::ArtLibrary::shared().createClip("Course0Anim");
        ASSERT_GT(anim->frameOfLabel(c.section), 0) << c.section;
        anim->gotoAndStop(c.section);
        const auto clip = anim->childAs<rt::Clip>(c.name);
        ASSERT_TRUE(clip) << c.section << " " << c.name;
        EXPECT_EQ(clip->symbol()->name, c.symbol);
        EXPECT_TRUE(clip->isPlaying()) << c.name;
        // One frame on from its start (the section's own frames have run one tick at most).
        EXPECT_GE(clip->currentFrame(), c.lowest) << c.name;
        EXPECT_LE(clip->currentFrame(), c.highest) << c.name;
    }
}

}  // namespace
}  // namespace nf
