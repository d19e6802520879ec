// A ball rolled by the game's own physics on the compiled greens of rainforest1: launched from the
// tee it drops off the raised tee onto the fairway and stays in play; putted along the fairway it
// drops into the cup on the floor the hole table names.

#include "keep_art_fixture.h"
#include "physics/play_field_fixture.h"

namespace {

// Only the cup: the zones of the hole's own script come with the keep's zone script.
class CupOnly : public nf::Course_ZonesBase {
public:
    void FrameZones(nf::PlayField& course, nf::BallManager& ball) override { holecheckflag(course, ball, course.current_hole); }
};

class PilotRoll : public nf::PhysicsTest {
protected:
    void SetUp() override {
        nf::PhysicsTest::SetUp();
        ASSERT_TRUE(rt::ArtLibrary::shared().loadFolders(rt::ArtLibrary::gameFolders()));
        nf::FillHoleTable(0, course.holes);
        course.floors = rt::ArtLibrary::shared().createClip("Course0Greens");
        course.floors->setScale(course.vector_res);
        course.floors->setPosition(nf::TestField::halfWidth, nf::TestField::halfHeight);
        course.floors->setVisible(false);
        course.visgreens = rt::ArtLibrary::shared().createClip("Course0Greens");
        course.ShowHole(0);
        zones = std::make_unique<CupOnly>();
    }
    bool settled() const { return course.rests > 0 || course.vapourised > 0 || !course.captures.empty(); }

    rt::ScopedArtLibrary art;
};

TEST_F(PilotRoll, TheTeeShotDropsOntoTheFairwayAndStaysInPlay) {
    Place(-145, -150, 5);  // the tee's "ballstart", launched as the hole table says
    ball.xv = -0.3;
    ball.yv = 1.8;
    Putt();
    RunUntil([&] { return settled(); }, 1200);
    EXPECT_EQ(course.vapourised, 0);
    EXPECT_EQ(course.rests, 1);
    EXPECT_EQ(ball.cfloor, 4);
    EXPECT_GT(ball.yp, -60);  // off the tee's front edge
    EXPECT_TRUE(course.floors->find("l4.mov.floor")->hitTestPoint(course.GlobalX(ball.xp), course.GlobalY(ball.yp), true));
}

TEST_F(PilotRoll, APuttAlongTheFairwayDropsIntoTheCup) {
    Place(110, 110, 4);
    ball.xv = 2.2;
    Putt();
    RunUntil([&] { return settled(); }, 1200);
    ASSERT_EQ(course.captures.size(), 1u);
    EXPECT_EQ(course.captures.front().name, "hole01");
    EXPECT_EQ(course.captures.front().floor, 4);
}

}  // namespace
