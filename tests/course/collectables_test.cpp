#include "course/collectables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nf {
namespace {

struct Marker {
    int floor;
    const char* name;
    double x, y;
};

// A greens copy holding l<n>.mov.zones for the floors the markers use, each zone layer led by a
// zone of another class so that child indices differ from the marker count.
std::shared_ptr<rt::Container> Greens(const std::vector<Marker>& markers) {
    auto greens = std::make_shared<rt::Container>();
    for (const Marker& m : markers) {
        const std::string layer = "l" + std::to_string(m.floor);
        if (!greens->childByName(layer)) {
            auto l = std::make_shared<rt::Container>();
            l->setName(layer);
            auto mov = std::make_shared<rt::Container>();
            mov->setName("mov");
            auto zones = std::make_shared<rt::Container>();
            zones->setName("zones");
            auto other = std::make_shared<rt::Container>();
            other->setClassName("Z_Ramp");
            zones->addChild(other);
            mov->addChild(zones);
            l->addChild(mov);
            greens->addChild(l);
        }
        auto marker = std::make_shared<rt::Container>();
        marker->setClassName("Colzone");
        marker->setName(m.name);
        marker->setPosition(m.x, m.y);
        greens->descendantNamed<rt::Container>(layer + ".mov.zones")->addChild(marker);
    }
    return greens;
}

TEST(Collectables, MarkersGiveStageHeightAndFloorAndTheirVisibleCopiesGo) {
    auto hidden = Greens({{2, "s0t140", 10, 20}, {2, "s1t30", -5, 0}, {3, "s2t0", 0, 0}});
    auto shown = Greens({{2, "s0t140", 10, 20}, {2, "s1t30", -5, 0}, {3, "s2t0", 0, 0}});
    Collectables cols({});
    cols.GetFloorCols(*hidden, shown.get());
    // Floor 2 from its last child to its first, then floor 3.
    EXPECT_EQ(cols.col_info[0].gstate, 1);
    EXPECT_EQ(cols.col_info[0].height(), 230);
    EXPECT_EQ(cols.col_info[0].index, 2);
    EXPECT_EQ(cols.col_info[1].gstate, 0);
    EXPECT_EQ(cols.col_info[1].height(), 160);  // code 140: 40 below the floor's base
    EXPECT_DOUBLE_EQ(cols.col_info[1].xpos, 10);
    EXPECT_EQ(cols.col_info[2].floor, 3);
    EXPECT_EQ(cols.col_info[3].floor, 0);  // no fourth marker
    EXPECT_EQ(shown->descendantNamed<rt::Container>("l2.mov.zones")->numChildren(), 1);
    EXPECT_EQ(shown->descendantNamed<rt::Container>("l3.mov.zones")->numChildren(), 1);
}

TEST(Collectables, OnlySixAreReadAndAHoleWithFewerKeepsNoneOfTheHoleBefore) {
    Collectables cols({});
    std::vector<Marker> seven;
    for (int i = 0; i < 7; ++i) seven.push_back({1, "s0t0", i * 100.0, 0});
    cols.GetFloorCols(*Greens(seven), nullptr);
    EXPECT_DOUBLE_EQ(cols.col_info[5].xpos, 100);  // the seventh (x 0, read last) is left out
    cols.GetFloorCols(*Greens({{1, "s0t0", 0, 0}}), nullptr);
    for (int i = 1; i < Collectables::total; ++i) EXPECT_EQ(cols.col_info[i].floor, 0) << i;
    // The emptied slots are never taken, wherever the ball goes.
    EXPECT_EQ(cols.Take({100, 0, 120, 1, 1}), std::vector<int>{});
}

TEST(Collectables, APickupIsTakenInsideItsReachAndNotAtIt) {
    // Reach 6·size + 11·scale = 17 across; height 100, taken while |z − 120| < 40.
    const struct {
        Collectables::BallPoint ball;
        bool taken;
    } cases[] = {
        {{16.99, 0, 120, 1, 1}, true},
        {{17, 0, 120, 1, 1}, false},
        {{12, 12, 120, 1, 1}, true},    // 16.97 on a diagonal
        {{0, 0, 159.9, 1, 1}, true},
        {{0, 0, 160, 1, 1}, false},
        {{0, 0, 120, 2, 1}, true},      // the ball rose to the floor above
        {{0, 0, 120, 3, 1}, false},
        {{0, 0, 120, 0, 1}, false},     // the floor below the pickup's
        {{21.99, 0, 120, 1, 2}, true},  // a bigger ball reaches further
    };
    for (const auto& c : cases) {
        Collectables cols({});
        cols.GetFloorCols(*Greens({{1, "s0t0", 0, 0}}), nullptr);
        EXPECT_EQ(cols.Take(c.ball).size(), c.taken ? 1u : 0u) << c.ball.x << "," << c.ball.y << "," << c.ball.z;
    }
}

TEST(Collectables, TakesCountOnceFollowTheStageAndNameTheirSounds) {
    Collectables cols({});
    cols.GetFloorCols(*Greens({{1, "s0t0", 0, 0}, {1, "s0t0", 5, 0}, {1, "s2t0", 0, 5}}), nullptr);
    const Collectables::BallPoint ball{0, 0, 120, 1, 1};
    // Two in one sub-step; the stage 2 one waits for its stage.
    EXPECT_EQ(cols.Take(ball).size(), 2u);
    EXPECT_EQ(Collectables::CoilSound(0, 1), "snd_coil0_1");
    EXPECT_EQ(Collectables::CoilSound(0, 2), "snd_coil0_2");
    EXPECT_EQ(cols.Take(ball).size(), 0u);  // taken once
    EXPECT_TRUE(cols.SetStage(2));
    EXPECT_FALSE(cols.SetStage(2));
    EXPECT_EQ(cols.Take(ball).size(), 1u);
    EXPECT_EQ(cols.collected, 3);
    EXPECT_EQ(Collectables::CoilSound(3, 9), "snd_coil1_6");
    cols.Reset();
    EXPECT_EQ(cols.CountTaken(), 0);
    EXPECT_EQ(cols.Take(ball).size(), 3u);
}

TEST(Collectables, ShownPickupsEaseToTheirScaleAndTakenOnesStayAway) {
    rt::Container colcont;
    Collectables cols({false, true, false, false, false, false});
    cols.MakeSprites(colcont);
    cols.GetFloorCols(*Greens({{1, "s0t0", 0, 0}, {1, "s0t0", 5, 0}, {1, "s1t0", 0, 5}}), nullptr);
    cols.Open(true, 4);
    // Read from the last marker to the first: slot 0 is the stage 1 one.
    EXPECT_DOUBLE_EQ(cols.targetScale[0], 0);  // not its stage
    EXPECT_DOUBLE_EQ(cols.targetScale[1], 0);  // taken before
    EXPECT_DOUBLE_EQ(cols.targetScale[2], 0.5);
    for (int i = 0; i < 200; ++i) cols.EaseSprites();
    EXPECT_NEAR(cols.cols[2]->scaleX(), 0.5, 1e-6);
    cols.Close();
    for (int i = 0; i < 200; ++i) cols.EaseSprites();
    EXPECT_NEAR(cols.cols[2]->scaleX(), 0, 1e-6);
}

}  // namespace
}  // namespace nf
