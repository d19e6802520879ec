// The ball's effect clips in the game's art carry the labels the ball's code plays them by: a label
// that isn't there is only traced, so the propeller would never spin or fold away and every paw
// swipe would show the lion's.

#include <gtest/gtest.h>

#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

class BallArtLabels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!rt::ArtLibrary::shared().has("BallPropellor")) {
            ASSERT_TRUE(rt::ArtLibrary::shared().loadFolders(rt::ArtLibrary::gameFolders()));
        }
    }

    // Ticks the clip's timeline until it stops (at most `limit` frames).
    static void runUntilStopped(rt::Clip& clip, int limit = 100) {
        for (int i = 0; i < limit && clip.isPlaying(); ++i) clip.advance();
    }
};

TEST_F(BallArtLabels, ThePropellerOpensToItsSpinAndFoldsAwayToItsLastFrame) {
    const auto propellor = rt::ArtLibrary::shared().createClip("BallPropellor");
    ASSERT_TRUE(propellor);
    propellor->gotoAndPlay(2);  // opening, as the ball takes off
    runUntilStopped(*propellor);
    EXPECT_EQ(propellor->currentLabel(), "spin");
    EXPECT_FALSE(propellor->onLastFrame());

    propellor->gotoAndStop("spin");
    EXPECT_EQ(propellor->currentLabel(), "spin");

    propellor->gotoAndPlay("close");
    EXPECT_EQ(propellor->currentLabel(), "close");
    runUntilStopped(*propellor);
    EXPECT_TRUE(propellor->onLastFrame());  // where the ball's code hides it
}

TEST_F(BallArtLabels, EachAnimalSwipesWithItsOwnPaw) {
    for (const char* animal : {"lion", "jag", "gorilla"}) {
        const auto hand = rt::ArtLibrary::shared().createClip("ZooLashHand");
        ASSERT_TRUE(hand);
        hand->gotoAndPlay(animal);
        EXPECT_EQ(hand->currentLabel(), animal);
        const int start = hand->currentFrame();
        runUntilStopped(*hand);
        EXPECT_EQ(hand->currentLabel(), animal) << "a swipe runs into the next animal's";
        EXPECT_GT(hand->currentFrame(), start) << animal;
    }
}

}  // namespace
}  // namespace nf
