/*
 * Checks the particle pool: sprites are made in advance, one index range for each type, and
 * launches take them in turn. PManager::add starts a sprite and puts its index on the live list,
 * update moves the live ones and retires those past their life, and a full range gives its oldest
 * sprite again. The pool, the live list and the random source are static, so the fixture resets
 * them before each test. The later tests cover bursts, the behaviours that colour and size a
 * particle by age, and the emitters that choose a launch point.
 */
#include "core/pmanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "core/data.h"
#include "core/particle_behaviours.h"
#include "runtime/art/art_library.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

class PManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Other suites of this program may have loaded the whole art folder already.
        if (!rt::ArtLibrary::shared().has("p_paintmark")) {
            ASSERT_TRUE(rt::ArtLibrary::shared().loadFile(NF_ASSET_DIR "/art/particles.json"));
        }
    }
    // The fixed seed repeats the same random draws on each run. Init empties the live list and
    // starts the types again at their first sprites, so tests can name pool indices.
    void SetUp() override {
        Data::rng().reseed(5);
        PManager::Init();
    }

    // Updates until the particle leaves the live list; how many updates that took.
    static int StepsToRetire(const Particle& p, int limit = 1000) {
        // A negative liveSlot marks a particle that is off the live list. The limit ends the loop
        // for one that does not retire, and is then the result.
        int steps = 0;
        while (p.liveSlot >= 0 && steps < limit) {
            PManager::update();
            ++steps;
        }
        return steps;
    }

    // Every live index is listed once and knows its place in the list.
    static void ExpectLiveListConsistent() {
        std::set<int> seen;
        // List and particles point at each other: active[slot] gives a pool index, and that
        // particle's liveSlot gives the slot back. Code that moves or removes an entry has to keep
        // both sides in step.
        for (std::size_t slot = 0; slot < PManager::active.size(); ++slot) {
            const int index = PManager::active[slot];
            EXPECT_TRUE(seen.insert(index).second) << "index " << index << " listed twice";
            EXPECT_EQ(PManager::pool[static_cast<std::size_t>(index)].liveSlot, static_cast<int>(slot));
        }
    }

    std::shared_ptr<rt::Clip> layer = std::make_shared<rt::Clip>();
    std::shared_ptr<rt::Clip> other = std::make_shared<rt::Clip>();
};

TEST_F(PManagerTest, PoolsLieInTypeOrderMadeOfTheirSymbols) {
    struct Case {
        int type;
        int first;
        int last;
        const char* symbol;
    };
    // Both ends are inclusive: smoke fills 0 to 149, which is 150 sprites, and flame starts at
    // 150. The last range ends at 6134, one below the pool's size.
    const Case cases[] = {
        {PType::smoke, 0, 149, "SmokePuff1"},    {PType::flame, 150, 299, "flamelick1"},
        {PType::fworkexp, 2550, 2899, "fworkexp1"}, {PType::paintmark, 6025, 6084, "p_paintmark"},
        {PType::airdrift, 6110, 6134, "Ripple1"},
    };
    EXPECT_EQ(PManager::pool.size(), 6135u);
    for (const Case& c : cases) {
        EXPECT_EQ(PManager::firstIndex(c.type), c.first) << c.symbol;
        EXPECT_EQ(PManager::type_end_reg[static_cast<std::size_t>(c.type)], c.last) << c.symbol;
        for (const int i : {c.first, c.last}) {
            const Particle& p = PManager::pool[static_cast<std::size_t>(i)];
            EXPECT_EQ(p.sprite->className(), c.symbol);
            EXPECT_EQ(p.type, c.type);
            EXPECT_FALSE(p.sprite->visible());
            EXPECT_EQ(p.sprite->parent(), nullptr);
        }
    }
}

TEST_F(PManagerTest, AFullPoolRestartsItsOldestSprite) {
    const Particle* first = PManager::add(*layer, PType::smoke, 1, {10, 20});
    for (int n = 1; n < 150; ++n) PManager::add(*layer, PType::smoke, 1, {0, 0});
    EXPECT_EQ(PManager::liveCount(), 150);
    // The 151st launch finds all 150 smoke sprites live and takes the first again. The sprite
    // moves to the other container, which leaves 149 children behind and the live count unchanged.
    const Particle* reused = PManager::add(*other, PType::smoke, 2, {300, 400});
    EXPECT_EQ(reused, first);
    EXPECT_EQ(PManager::liveCount(), 150);
    EXPECT_EQ(reused->sprite->parent(), other.get());
    EXPECT_EQ(layer->numChildren(), 149);
    EXPECT_DOUBLE_EQ(reused->xp, 300);
    EXPECT_DOUBLE_EQ(reused->sc, 2);
    EXPECT_EQ(reused->iterationsAlive, 0);
    ExpectLiveListConsistent();
}

TEST_F(PManagerTest, LaunchesTakeTheirTypesSpritesInTurn) {
    for (int n = 0; n < 351; ++n) {
        const Particle* p = PManager::add(*layer, PType::fworkexp, 1, {0, 0});
        // The pool is contiguous, so the distance from its start is the index. Launch 350, counted
        // from 0, wraps from 2899 back to 2550.
        const auto index = static_cast<int>(p - PManager::pool.data());
        EXPECT_EQ(index, 2550 + n % 350);
    }
}

TEST_F(PManagerTest, ALifeOfThirtyIsSteppedTwentyTwoToThirtySixTimes) {
    int fewest = 1000;
    int most = 0;
    for (int n = 0; n < 200; ++n) {
        const Particle* p = PManager::add(*layer, PType::smoke, 1, {0, 0});
        const double life = p->maxIterationsAlive;
        EXPECT_GE(life, 21);
        EXPECT_LT(life, 36);
        const int steps = StepsToRetire(*p);
        // A particle retires in the update that takes its age past its life: a life of 21.4 ends
        // at the 22nd step, one of 35.9 at the 36th.
        EXPECT_EQ(steps, static_cast<int>(life) + 1);
        fewest = std::min(fewest, steps);
        most = std::max(most, steps);
    }
    // Both ends of the range must turn up among the 200 draws, or the spread has narrowed.
    EXPECT_LE(fewest, 23);
    EXPECT_GE(most, 35);
    EXPECT_EQ(layer->numChildren(), 0) << "retired sprites leave their container";
}

TEST_F(PManagerTest, WithoutJitterFrictionOrGravityASpriteMovesItsVelocityTimesScale) {
    struct Case {
        int type;
        double angle;
        double x[3], y[3];  // after frames 1 to 3, launched at (100, 50) at scale 2.5
    };
    // Each step is velocity times scale: qstar rises 2 × 2.5 = 5 a frame, airbub 3 × 2.5 = 7.5,
    // and wind at 90 goes 6 × 2.5 = 15 to the right. At angle 0 wind moves down the screen, while
    // the other two move up.
    const Case cases[] = {
        {PType::qstar, 0, {100, 100, 100}, {45, 40, 35}},
        {PType::airbub, 0, {100, 100, 100}, {42.5, 35, 27.5}},  // no friction or gravity, but the default jitter
        {PType::wind, 90, {115, 130, 145}, {50, 50, 50}},
        {PType::wind, 0, {100, 100, 100}, {57.2, 64.4, 71.6}},  // 6 × 0.48 a frame: flattened like the floors
    };
    for (const Case& c : cases) {
        PManager::Init();
        Particle* p = PManager::add(*layer, c.type, 2.5, {100, 50}, c.angle);
        // Switched off after the launch, because add is what gives the particle its jitter.
        p->fidget = 0;
        for (int frame = 0; frame < 3; ++frame) {
            PManager::update();
            EXPECT_NEAR(p->sprite->x(), c.x[frame], 1e-9) << "type " << c.type << " frame " << frame + 1;
            EXPECT_NEAR(p->sprite->y(), c.y[frame], 1e-9) << "type " << c.type << " frame " << frame + 1;
        }
    }
}

TEST_F(PManagerTest, ThrownDropsFallByTheirOwnGravity) {
    struct Case {
        int type;
        double gravity;
        double friction;
    };
    const Case cases[] = {
        {PType::water, 0.7, 0.02},
        {PType::champagne, 0.7, 0.02},
        {PType::paintdrop, 0.5, 0.02},
        {PType::crumbs, 0.7, 0.01},
        {PType::chipping, 0.5, 0.02},
        {PType::fworkexp, 0.3, 0.1},
    };
    for (const Case& c : cases) {
        const Particle* p = PManager::add(*layer, c.type, 1, {0, 0}, 0, 0xFF0000);
        EXPECT_DOUBLE_EQ(p->gravity, c.gravity) << "type " << c.type;
        EXPECT_DOUBLE_EQ(p->friction, c.friction) << "type " << c.type;
    }
}

TEST_F(PManagerTest, CrumbsBounceOnTheirOwnFloorLine) {
    for (int n = 0; n < 50; ++n) {
        const Particle* p = PManager::add(*layer, PType::crumbs, 1, {0, 100});
        EXPECT_GE(p->floor - p->yp, -5);
        EXPECT_LT(p->floor - p->yp, 15);
    }
    Particle* p = PManager::add(*layer, PType::crumbs, 2, {0, 100});
    // Put one unit past its line while falling, so that the next update has to bounce it.
    p->yp = p->floor + 1;
    p->vel = {10, 5};
    const double floor = p->floor;
    const double x = p->xp;
    PManager::update();
    // Bounced: (10, 5) becomes (6, -3), gravity 0.7 is added, friction 0.01 takes its share, and
    // the sprite moves twice its velocity (scale 2) from the line.
    EXPECT_NEAR(p->vel.x, 5.94, 1e-12);
    // Gravity comes before friction: (-3 + 0.7) × 0.99 = -2.277, where the other order would give
    // -2.27.
    EXPECT_NEAR(p->vel.y, -2.277, 1e-12);
    EXPECT_NEAR(p->yp, floor - 4.554, 1e-12);
    EXPECT_NEAR(p->xp, x + 11.88, 1e-12);

    p->vel = {10, -5};  // rising through the line: no bounce
    p->yp = floor + 1;
    PManager::update();
    // Friction alone: 10 × 0.99 = 9.9. A bounce would have left 5.94.
    EXPECT_NEAR(p->vel.x, 9.9, 1e-12);
}

TEST_F(PManagerTest, PaintMarksKeepTheirSizeUntilTheBallIsHoled) {
    Particle* p = PManager::add(*layer, PType::paintmark, 1, {0, 0}, 35, 0xFF0000, 1.6);
    const auto mark = p->sprite->childByName("mark");
    ASSERT_NE(mark, nullptr);
    // The angle and the stretch go to the inner mark, while the sprite's own scale follows
    // scoffset. The tint takes 0.9 of the colour's red: 255 × 0.9 = 229.5.
    EXPECT_DOUBLE_EQ(mark->rotation(), 35);
    EXPECT_DOUBLE_EQ(mark->scaleY(), 1.6);
    EXPECT_DOUBLE_EQ(p->sprite->colorTransform().redOffset, 229.5);
    p->scoffset = 0.8;
    PManager::update();
    EXPECT_NEAR(p->sprite->scaleX(), 1.68, 1e-12) << "stretched 2.1 times";
    for (int frame = 0; frame < 20; ++frame) PManager::update();
    EXPECT_DOUBLE_EQ(p->scoffset, 0.8);

    PManager::force_expire = true;
    PManager::update();
    EXPECT_FALSE(PManager::force_expire) << "lives for one update";
    EXPECT_NEAR(p->scoffset, 0.76, 1e-12);
    // The mark goes on shrinking by 5 % an update although the flag is down again: 0.8, 0.76,
    // 0.722.
    PManager::update();
    EXPECT_NEAR(p->scoffset, 0.722, 1e-12);
}

TEST_F(PManagerTest, FireworkBurstSizes) {
    struct Case {
        double scale;
        int shells;
        int spaghetti;
    };
    // The shell counts fit 7 × scale rounded down, with 14 as the top: 0.86 gives 6.02 and so 6,
    // while 2.5 would give 17. The spaghetti is there at scale 2 but not at 1.
    for (const Case c : {Case{0.1, 0, 0}, Case{0.86, 6, 0}, Case{1, 7, 0}, Case{2, 14, 14}, Case{2.5, 14, 14}}) {
        PManager::Init();
        PManager::fireworkexplode(*layer, c.scale, {0, 0}, 0x3399FF);
        int shells = 0;
        int spaghetti = 0;
        for (const int i : PManager::active) {
            const Particle& p = PManager::pool[static_cast<std::size_t>(i)];
            shells += p.type == PType::fworkexp;
            spaghetti += p.type == PType::qspag;
            EXPECT_DOUBLE_EQ(p.sc, c.scale);
        }
        EXPECT_EQ(shells, c.shells) << "scale " << c.scale;
        EXPECT_EQ(spaghetti, c.spaghetti) << "scale " << c.scale;
    }
}

TEST_F(PManagerTest, ALargeShellBurstsWhereItEndsAfterTheWalk) {
    Particle* shell = PManager::add(*layer, PType::fworkexp, 2, {0, 0}, 0, 0x33FF33);
    shell->shrink = 1;  // still large at the end
    StepsToRetire(*shell);
    // The shell leaves the live list in the same update that launches its burst, so the six
    // counted are all new ones, the number that scale 0.86 yields.
    ASSERT_EQ(PManager::liveCount(), 6);
    for (const int i : PManager::active) {
        const Particle& p = PManager::pool[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.type, PType::fworkexp);
        EXPECT_DOUBLE_EQ(p.sc, 0.86);
        EXPECT_EQ(p.col, 0x33FF33);
        EXPECT_EQ(p.iterationsAlive, 0) << "a burst moves first in the next update";
        EXPECT_EQ(p.sprite->parent(), layer.get());
    }
}

TEST_F(PManagerTest, BurstsOfAFullShellPoolRestartSpritesWithoutBreakingTheLiveList) {
    for (int n = 0; n < 350; ++n) {
        Particle* shell = PManager::add(*layer, PType::fworkexp, 2, {0, 0});
        shell->shrink = 1;
        // All the shells end together, and six launches for each make 2100 requests to a pool of
        // 350. Sprites from one burst are taken again by later ones, which is where a stale
        // liveSlot or a double entry would show.
        shell->maxIterationsAlive = 5;
    }
    for (int frame = 0; frame < 40; ++frame) {
        PManager::update();
        ExpectLiveListConsistent();
        EXPECT_LE(PManager::liveCount(), 350);
    }
    EXPECT_EQ(static_cast<int>(layer->numChildren()), PManager::liveCount());
}

TEST_F(PManagerTest, BehaviourColoursAndSizesByAge) {
    using namespace particle_behaviour;
    struct Case {
        ParticleFunc behaviour;
        double perc;
        int colour;        // -1: not checked
        double scoffset;  // -1: not checked
    };
    const Case cases[] = {
        {collectableStar, 0, 0xFF8844, -1}, {collectableStar, 0.2, 0xFFFF55, -1},
        {collectableStar, 0.5, 0x00FF55, -1}, {collectableStar, 0.9, 0x00BBFF, -1},
        {powerLoss, 0.02, 0xFFFF55, -1},      {powerLoss, 0.1, 0x88BBEE, -1},
        {powerLoss, 0.5, 0xAABBAA, -1},       {ripple, 0.5, -1, 1},
        {ripple, 0.25, -1, 0.5},              {sparkle, 0.75, -1, 0.5},
        {gene, 0.1, -1, 0.45},                {gene, 0.3, -1, 0.35},
    };
    // One sprite serves all the cases, since the behaviours are called directly and not through
    // update. Age, life and evolve are set anew for each, as gene moves evolve on.
    Particle* p = PManager::add(*layer, PType::sparkle, 1, {0, 0});
    for (const Case& c : cases) {
        p->maxIterationsAlive = 100;
        // Rounded, because a plain cast would lose a step if the product fell just short of a
        // whole number.
        p->iterationsAlive = static_cast<int>(std::lround(c.perc * 100));
        p->evolve = 0.5;  // gene: 0.56 after its step, the third colour
        c.behaviour(*p);
        EXPECT_DOUBLE_EQ(p->perc, c.perc);
        const rt::ColorTransform& ct = p->sprite->colorTransform();
        if (c.colour >= 0) {
            // The tint sits in the colour offsets: 0xFF8844 gives red 255 and blue 68. Green is
            // not compared here.
            EXPECT_DOUBLE_EQ(ct.redOffset, (c.colour >> 16) & 0xFF) << "at " << c.perc;
            EXPECT_DOUBLE_EQ(ct.blueOffset, c.colour & 0xFF) << "at " << c.perc;
        }
        if (c.scoffset >= 0) {
            EXPECT_NEAR(p->scoffset, c.scoffset, 1e-12) << "at " << c.perc;
        }
        if (c.behaviour == gene) {
            EXPECT_DOUBLE_EQ(ct.greenOffset, 0xFF);
        }
    }
}

TEST_F(PManagerTest, AReusedSpriteForgetsItsLastCallersTint) {
    // Twenty-five launches go once round the mantle sprites and fade each, so the next launch gets
    // a faded one back.
    for (int n = 0; n < 25; ++n) {
        Particle* p = PManager::add(*layer, PType::mantle, 1, {0, 0});
        p->sprite->setAlpha(0.2);
    }
    const Particle* again = PManager::add(*layer, PType::mantle, 1, {0, 0});
    EXPECT_DOUBLE_EQ(again->sprite->alpha(), 1);
    EXPECT_TRUE(again->sprite->colorTransform().isIdentity());
}

TEST_F(PManagerTest, EmitAtANamedClipAlongItsRotation) {
    auto holder = std::make_shared<rt::Clip>();
    auto nozzle = std::make_shared<rt::Clip>();
    nozzle->setName("nozzle");
    nozzle->setPosition(10, 20);
    nozzle->setRotation(30);
    auto tip = std::make_shared<rt::Clip>();
    tip->setName("tip");
    tip->setPosition(5, 0);
    tip->setRotation(15);
    nozzle->addChild(tip);
    holder->addChild(nozzle);

    // The offsets of nozzle and tip are added as they stand, 10 + 5 and 20 + 0, without turning
    // the tip's offset by the nozzle's 30 degrees. The rotations add up to 45, within a spread of
    // 15. An unknown clip name launches nothing, which leaves two particles.
    PManager::PEmitMov(*holder, *layer, PType::ember, "nozzle", "tip");
    PManager::PEmitMov(*holder, *layer, PType::ember, "nozzle");
    PManager::PEmitMov(*holder, *layer, PType::ember, "missing");
    ASSERT_EQ(PManager::liveCount(), 2);
    const Particle& atTip = PManager::pool[static_cast<std::size_t>(PManager::firstIndex(PType::ember))];
    const Particle& atNozzle = PManager::pool[static_cast<std::size_t>(PManager::firstIndex(PType::ember) + 1)];
    EXPECT_DOUBLE_EQ(atTip.xp, 15);
    EXPECT_DOUBLE_EQ(atTip.yp, 20);
    EXPECT_NEAR(atTip.sprite->rotation(), 45, 15);
    EXPECT_DOUBLE_EQ(atNozzle.xp, 10);
    EXPECT_NEAR(atNozzle.sprite->rotation(), 30, 15);
}

TEST_F(PManagerTest, EmitInsideAnAreasShapeOrNotAtAll) {
    auto stage = std::make_shared<rt::Clip>();
    auto area = std::make_shared<rt::Shape>();
    area->graphics().beginFill(0xFFFFFF);
    area->graphics().drawRect(0, 0, 100, 100);  // the bounds' corner...
    area->graphics().drawRect(900, 900, 100, 100);  // ...and the far one: 2 % of the bounds
    area->graphics().endFill();
    area->setPosition(50, 0);
    stage->addChild(area);
    stage->addChild(layer);
    layer->setPosition(10, 10);

    int launched = 0;
    for (int n = 0; n < 100; ++n) {
        const int before = PManager::liveCount();
        PManager::PEmitArea(area.get(), *layer, PType::water);
        if (PManager::liveCount() == before) continue;
        ++launched;
        const Particle& p = PManager::pool[static_cast<std::size_t>(PManager::active.back())];
        // Layer coordinates: the area lies at (50, 0) and the layer at (10, 10), so the shape
        // shifts by (40, -10). Its corner square, 0 to 100, becomes 40 to 140 across and -10 to 90
        // down.
        const bool inCorner = p.xp >= 40 && p.xp <= 140 && p.yp >= -10 && p.yp <= 90;
        const bool inFar = p.xp >= 940 && p.xp <= 1040 && p.yp >= 890 && p.yp <= 990;
        EXPECT_TRUE(inCorner || inFar) << p.xp << ", " << p.yp;
    }
    EXPECT_GT(launched, 0);
    // The chance of a hit within four tries is 1 - 0.98^4, about 0.08, so some 8 of the 100 calls
    // launch.
    EXPECT_LT(launched, 30) << "four tries at 2 % each mostly miss";
    PManager::PEmitArea(nullptr, *layer, PType::water);
}

TEST_F(PManagerTest, WindPuffsStartOnTheRingOutsideTheGapAndBlowInward) {
    constexpr double kDistance = 500;
    constexpr double kSquash = 0.48;
    for (int n = 0; n < 200; ++n) {
        const Particle* p = PManager::radialwindAt({1000, 600}, kSquash, *layer, 500, 90);
        const double dx = p->xp - 1000;
        const double dy = p->yp - 600;
        // The ring is an ellipse with half axes 500 and 240; dividing by them turns it into the
        // unit circle.
        EXPECT_NEAR(std::hypot(dx / kDistance, dy / (kDistance * kSquash)), 1, 1e-9);
        // The squash is undone before the angle is taken. Zero is straight up, so a gap of 90
        // degrees spans -45 to 45: a puff at (0, -240) from the centre would have angle 0 and
        // fail.
        const double a = std::atan2(-dx, -dy / kSquash) * 180 / std::numbers::pi;
        EXPECT_GE(std::abs(a), 45 - 1e-9) << "inside the free sector";
        // Inward means that neither velocity component has the same sign as the offset from the
        // centre.
        EXPECT_LE(p->vel.x * dx, 1e-9);
        EXPECT_LE(p->vel.y * dy, 1e-9);
    }
}

}  // namespace
}  // namespace nf
