// Cached layers with moving parts, zooms served from one cache, and samples read from caches:
// each picture is compared with the same scene drawn without any cache.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "draw_fixtures.h"
#include "image_compare.h"
#include "runtime/draw/render_cache.h"
#include "runtime/scene/container.h"

namespace rt {
namespace {

using drawtest::drawOn;
using drawtest::filledCircle;
using drawtest::filledRect;

// A floor: a backdrop, a still piece below the wheel, the wheel (a bar that turns and travels),
// and still pieces above it that it passes under.
struct Floor {
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    std::shared_ptr<Container> wheel = std::make_shared<Container>();
    Renderer renderer;  // kept from frame to frame, as the window's is

    Floor() {
        layer->addChild(filledRect(0, 0, 120, 80, 0xFF2E6B2A));
        layer->addChild(filledCircle(30, 40, 14, 0xFF58B04A));
        auto bar = filledRect(-12, -3, 24, 6, 0xFFE0C020);
        wheel->addChild(bar);
        wheel->setPosition(30, 40);
        layer->addChild(wheel);
        layer->addChild(filledRect(50, 30, 12, 20, 0xC0803020));  // the wheel passes under these
        layer->addChild(filledCircle(90, 40, 9, 0xFF204080));
        layer->setPosition(10, 0);  // whole pixels at both scales the tests show it at
        layer->setCacheAsBitmap(true);
        root->addChild(layer);
    }
    void step(int frame) {
        wheel->setRotation(frame * 23);
        wheel->setPosition(30 + frame * 3, 40 + 6 * std::sin(frame * 0.5));
    }
    std::shared_ptr<BitmapData> cached(const Matrix& view) {
        auto canvas = std::make_shared<BitmapData>(160, 110);
        renderer.render(*root, canvas->surface(), view);
        return canvas;
    }
    std::shared_ptr<BitmapData> uncached(const Matrix& view) {
        return drawOn(160, 110, renderer, *root, view, false);
    }
    uint64_t redraws() const { return layer->renderCache() ? layer->renderCache()->redraws : 0; }
};

TEST(LayerCache, AMovingChildShowsWhereItIsNowFrameAfterFrameWhileThePixelsAreKept) {
    for (const double scale : {1.0, 1.3}) {
        SCOPED_TRACE(scale);
        Floor floor;
        const Matrix view = Matrix::scaling(scale, scale);
        floor.cached(view);
        const uint64_t first = floor.redraws();
        for (int frame = 1; frame <= 20; ++frame) {
            SCOPED_TRACE(frame);
            floor.step(frame);
            const auto cached = floor.cached(view);
            const drawtest::ImageDiff d = drawtest::compareImages(*cached, *floor.uncached(view), 4);
            EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
        }
        // The wheel's first move redraws once, and each time it leaves where it has been; the
        // rest of the floor is never drawn again while it turns.
        EXPECT_LE(floor.redraws() - first, 4u);
    }
}

TEST(LayerCache, AWheelThatJumpsAcrossTheFloorKeepsASmallRegionWhereItIsNow) {
    Floor floor;
    for (int frame = 1; frame <= 4; ++frame) {
        floor.wheel->setRotation(frame * 23);  // turning in place at (30, 40)
        floor.cached(Matrix::identity());
    }
    for (int frame = 5; frame <= 8; ++frame) {
        floor.wheel->setRotation(frame * 23);
        floor.wheel->setPosition(100, 40);  // one jump, then it turns on there
        SCOPED_TRACE(frame);
        const auto cached = floor.cached(Matrix::identity());
        EXPECT_EQ(drawtest::compareImages(*cached, *floor.uncached(Matrix::identity()), 4).differing, 0);
        const auto& regions = floor.layer->renderCache()->regions;
        ASSERT_EQ(regions.size(), 1u);
        // The turning bar covers at most 25 units square; a region stretched back over where it
        // turned before would be about 100 units wide.
        EXPECT_LE(regions[0].area.width, 50);
        EXPECT_GE(regions[0].area.x, 70);
    }
}

TEST(LayerCache, AWheelCarriedBackAndForthByItsClipKeepsASmallRegionWhereItIsNow) {
    // Every fourth frame its clip is placed anew (a new hole moving the artwork about), back to
    // places it was at before; it turns all the while. Its room starts afresh at each place rather
    // than stretching over all the places it has been lately.
    Floor floor;
    const double places[] = {20, 60, 100};
    for (int frame = 1; frame <= 36; ++frame) {
        SCOPED_TRACE(frame);
        floor.wheel->setRotation(frame * 23);
        floor.wheel->setX(places[(frame / 4) % 3]);
        const auto cached = floor.cached(Matrix::identity());
        EXPECT_EQ(drawtest::compareImages(*cached, *floor.uncached(Matrix::identity()), 4).differing, 0);
        const auto& regions = floor.layer->renderCache()->regions;
        ASSERT_LE(regions.size(), 1u);
        // The turning bar covers at most 25 units square; room over two places would be 65 wide.
        if (!regions.empty()) {
            EXPECT_LE(regions[0].area.width, 50);
        }
    }
}

TEST(LayerCache, AWheelThatRolledAcrossTheFloorAndNowRocksGetsARegionAboutWhereItRocks) {
    // It rolls 60 units along the floor, then rocks in place for two seconds: once the pixels are
    // drawn again (a zoom past a step), its region holds where it rocks, not all it rolled over.
    Floor floor;
    for (int frame = 1; frame <= 91; ++frame) {
        SCOPED_TRACE(frame);
        if (frame <= 20) {
            floor.step(frame);
        } else {
            floor.wheel->setRotation(frame % 2 == 0 ? 10 : -10);
        }
        const Matrix view = Matrix::scaling(frame == 91 ? 1.4 : 1, frame == 91 ? 1.4 : 1);
        const auto cached = floor.cached(view);
        const drawtest::ImageDiff d = drawtest::compareImages(*cached, *floor.uncached(view), frame == 91 ? 40 : 4);
        EXPECT_LT(d.differing, frame == 91 ? 20 : 1) << "worst channel difference " << d.worst;
    }
    const auto& regions = floor.layer->renderCache()->regions;
    ASSERT_EQ(regions.size(), 1u);
    // The bar is 24 units long and tilts by 10 degrees either way: about 25 by 10 units, with room
    // around it; the roll alone covered 84 units from end to end.
    EXPECT_LE(regions[0].area.width, 45);
    EXPECT_GE(regions[0].area.x, 60);
}

// A wheel turning on a backdrop, with or without a cover drawn above it.
struct CoveredWheel {
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    std::shared_ptr<Container> wheel = std::make_shared<Container>();
    Renderer renderer;

    CoveredWheel(uint32_t coverArgb, double travel) : travel(travel) {
        layer->addChild(filledRect(0, 0, 120, 80, 0xFF2E6B2A));
        wheel->addChild(filledRect(-12, -3, 24, 6, 0xFFE0C020));
        wheel->setPosition(30, 40);
        layer->addChild(wheel);
        if (coverArgb != 0) layer->addChild(filledRect(5, 15, 55, 50, coverArgb));
        layer->setPosition(10, 0);
        layer->setCacheAsBitmap(true);
        root->addChild(layer);
    }
    void step(int frame) {
        wheel->setRotation(frame * 23);
        wheel->setX(30 + travel * frame);
    }
    std::shared_ptr<BitmapData> draw(const Matrix& view, bool useCaches) {
        return drawOn(160, 110, renderer, *root, view, useCaches);
    }
    // Frames 1 to 6 drawn cached: the wheel is moving by then, with its region drawn.
    void turnUntilMoving(const Matrix& view = Matrix::identity()) {
        for (int frame = 1; frame <= 6; ++frame) {
            step(frame);
            draw(view, true);
        }
    }
    double travel;
};

TEST(LayerCache, AWheelUnderOrOutFromUnderACoverShowsAsAnUncachedDrawingDoes) {
    struct Case {
        const char* name;
        uint32_t cover;
        double travel;  // units a frame
    };
    const Case cases[] = {
        {"nothing above the wheel", 0, 0},
        {"an opaque cover hides it", 0xFF204080, 0},
        {"a translucent cover shows it", 0x80204080, 0},
        {"it rolls out from under an opaque cover", 0xFF204080, 4},
        {"it rolls out into the open with nothing above", 0, 4},
    };
    for (const Case& c : cases) {
        for (const double scale : {1.0, 1.3}) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            CoveredWheel scene(c.cover, c.travel);
            const Matrix view = Matrix::scaling(scale, scale);
            for (int frame = 1; frame <= 16; ++frame) {
                SCOPED_TRACE(frame);
                scene.step(frame);
                const auto cached = scene.draw(view, true);
                const drawtest::ImageDiff d = drawtest::compareImages(*cached, *scene.draw(view, false), 4);
                EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
            }
        }
    }
}

TEST(LayerCache, TheGroundUnderAWheelTurningInPlaceChangesColourInItsRegionToo) {
    // The wheel's region keeps its pictures from frame to frame; the ground drawn again below it
    // must reach them as well as the main picture.
    CoveredWheel scene(0x80204080, 0);
    auto patch = filledRect(22, 34, 16, 12, 0xFF603010);
    scene.layer->addChildAt(patch, 1);  // on the ground, under the wheel
    scene.turnUntilMoving();
    patch->graphics().clear();
    patch->graphics().beginFill(0x6040A0);
    patch->graphics().drawRect(22, 34, 16, 12);
    for (int frame = 7; frame <= 9; ++frame) {
        SCOPED_TRACE(frame);
        scene.step(frame);
        const auto cached = scene.draw(Matrix::identity(), true);
        EXPECT_EQ(drawtest::compareImages(*cached, *scene.draw(Matrix::identity(), false), 4).differing, 0);
    }
}

TEST(LayerCache, AFadedLayerKeepsItsWheelHiddenUnderAnOpaqueCoverOnceTheWheelTurns) {
    // The layer fades as one picture: at the wheel's hub only the cover shows, at half alpha,
    // before the wheel first turns and while it turns on.
    CoveredWheel scene(0xFF204080, 0);
    scene.layer->setAlpha(0.5);
    for (int frame = 0; frame <= 8; ++frame) {
        SCOPED_TRACE(frame);
        if (frame > 0) scene.step(frame);
        const uint32_t hub = scene.draw(Matrix::identity(), true)->getPixel32(40, 40);
        EXPECT_TRUE(drawtest::near(hub, 0x80204080, 2)) << std::hex << hub;
    }
}

TEST(LayerCache, CrumbsComingAndGoingElsewhereLeaveATurningWheelsRegionAsDrawn) {
    // The wheel turns in place; small pieces are put on the far side of the floor and taken away
    // again, a change to the layer's list of pieces on every frame.
    CoveredWheel scene(0x80204080, 0);
    scene.turnUntilMoving();
    const uint64_t drawsBefore = scene.layer->renderCache()->regionDraws;
    const uint64_t redrawsBefore = scene.layer->renderCache()->redraws;
    int added = 0;
    for (int frame = 7; frame <= 20; ++frame) {
        SCOPED_TRACE(frame);
        if (frame % 2 == 1) {
            scene.layer->addChild(filledRect(90 + frame, 60, 3, 3, 0xFFF0F0F0));
            ++added;
        } else {
            scene.layer->removeChildAt(scene.layer->numChildren() - 1);
        }
        scene.step(frame);
        const auto cached = scene.draw(Matrix::identity(), true);
        EXPECT_EQ(drawtest::compareImages(*cached, *scene.draw(Matrix::identity(), false), 4).differing, 0);
    }
    // At most each crumb's own place is drawn when it comes; the wheel's pictures stay.
    EXPECT_EQ(added, 7);
    EXPECT_LE(scene.layer->renderCache()->regionDraws - drawsBefore, 7u);
    EXPECT_EQ(scene.layer->renderCache()->redraws, redrawsBefore);
}

TEST(LayerCache, AnAnimalLeapingInBurstsStaysOutOfThePixelsBetweenThem) {
    // It leaps for four frames, then sits for twelve, four times over: after its first burst it
    // is taken out of the pixels once and stays out, rather than going back in after each burst
    // and coming out again.
    Floor floor;
    const auto animal = floor.layer->childAt(4);  // the still circle at (90, 40)
    const auto leap = [&](int frame) {
        const int phase = frame % 16;
        if (phase >= 1 && phase <= 4) animal->setY(-3 * phase);
        if (phase == 5) animal->setY(0);
    };
    uint64_t repairsAfterFirst = 0, redrawsAfterFirst = 0;
    for (int frame = 1; frame <= 64; ++frame) {
        SCOPED_TRACE(frame);
        leap(frame);
        const auto cached = floor.cached(Matrix::identity());
        EXPECT_EQ(drawtest::compareImages(*cached, *floor.uncached(Matrix::identity()), 4).differing, 0);
        if (frame == 16) {
            repairsAfterFirst = floor.layer->renderCache()->repairs;
            redrawsAfterFirst = floor.redraws();
        }
    }
    EXPECT_LE(floor.layer->renderCache()->repairs - repairsAfterFirst, 1u);
    EXPECT_EQ(floor.redraws(), redrawsAfterFirst);
}

TEST(LayerCache, SparksDrawnAfterEverythingElseShowOnTopWithoutRegionsOfTheirOwn) {
    // Sparks rise over the whole floor, the wheel and its cover included, each for four frames;
    // nothing is drawn after them, so they need no room kept for them in the pictures. They come
    // from a pool: the oldest is taken off and put on again where a new one starts.
    for (const double scale : {1.0, 1.3}) {
        SCOPED_TRACE(scale);
        CoveredWheel scene(0x80204080, 0);
        const Matrix view = Matrix::scaling(scale, scale);
        scene.turnUntilMoving(view);
        const int still = scene.layer->numChildren();
        const uint64_t drawsBefore = scene.layer->renderCache()->regionDraws;
        const uint64_t redrawsBefore = scene.layer->renderCache()->redraws;
        std::vector<std::shared_ptr<Shape>> pool;
        for (int i = 0; i < 4; ++i) pool.push_back(filledCircle(0, 0, 3, 0xFFF0E040));
        for (int frame = 7; frame <= 30; ++frame) {
            SCOPED_TRACE(frame);
            const auto& spark = pool[frame % 4];
            if (spark->parent()) scene.layer->removeChild(*spark);
            spark->setPosition(20 + (frame * 17) % 90, 65);
            scene.layer->addChild(spark);
            for (int i = still; i < scene.layer->numChildren(); ++i) {
                auto spark = scene.layer->childAt(i);
                spark->setY(spark->y() - 5);
            }
            scene.step(frame);
            const auto cached = scene.draw(view, true);
            const drawtest::ImageDiff d = drawtest::compareImages(*cached, *scene.draw(view, false), 4);
            EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
            EXPECT_EQ(scene.layer->renderCache()->regions.size(), 1u);  // the wheel's
        }
        EXPECT_EQ(scene.layer->renderCache()->onTop.size(), 4u);
        EXPECT_EQ(scene.layer->renderCache()->regionDraws, drawsBefore);
        EXPECT_EQ(scene.layer->renderCache()->redraws, redrawsBefore);
    }
}

TEST(LayerCache, ASparkUnderTheCoverComesIntoTheWheelsRegionAndGoesWithoutItsPicturesDrawnAgain) {
    // The spark is drawn between the wheel and the translucent cover above it, inside the room
    // kept for the wheel: it takes a place among the region's moving pieces, and the pictures on
    // either side of it are those drawn before.
    CoveredWheel scene(0x80204080, 0);
    scene.turnUntilMoving();
    const uint64_t drawsBefore = scene.layer->renderCache()->regionDraws;
    for (int frame = 7; frame <= 16; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 8) scene.layer->addChildAt(filledRect(34, 36, 2, 2, 0xFFF0E040), 2);
        if (frame > 8 && frame < 14) scene.layer->childAt(2)->setY((frame - 8) * 0.5);
        if (frame == 14) scene.layer->removeChildAt(2);
        scene.step(frame);
        const auto cached = scene.draw(Matrix::identity(), true);
        const drawtest::ImageDiff d = drawtest::compareImages(*cached, *scene.draw(Matrix::identity(), false), 4);
        EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
        const auto& regions = scene.layer->renderCache()->regions;
        ASSERT_EQ(regions.size(), 1u);
        EXPECT_EQ(regions[0].moving.size(), frame >= 8 && frame < 14 ? 2u : 1u);
    }
    EXPECT_EQ(scene.layer->renderCache()->regionDraws, drawsBefore);
}

TEST(LayerCache, ALayerChangedRightAfterItWasMadeKeepsItsPiecesInThePixels) {
    // A new hole: the layer is first drawn, then its artwork is placed anew on the next frame.
    Floor floor;
    floor.cached(Matrix::identity());
    for (int i = 1; i < floor.layer->numChildren(); ++i) floor.layer->childAt(i)->setX(floor.layer->childAt(i)->x() + 5);
    const auto cached = floor.cached(Matrix::identity());
    EXPECT_EQ(drawtest::compareImages(*cached, *floor.uncached(Matrix::identity()), 4).differing, 0);
    EXPECT_TRUE(floor.layer->renderCache()->regions.empty());
}

TEST(LayerCache, ALayerWhoseWholeContentSlidesIsDrawnAsItIsWithoutLayerSizedRegions) {
    Floor floor;
    auto slide = std::make_shared<Container>();
    while (floor.layer->numChildren() > 0) slide->addChild(floor.layer->childAt(0));
    floor.layer->addChild(slide);
    for (int frame = 0; frame <= 6; ++frame) {
        SCOPED_TRACE(frame);
        slide->setPosition(frame * 4, frame);
        const auto cached = floor.cached(Matrix::identity());
        EXPECT_EQ(drawtest::compareImages(*cached, *floor.uncached(Matrix::identity()), 4).differing, 0);
        EXPECT_TRUE(floor.layer->renderCache()->regions.empty());
    }
}

TEST(LayerCache, ALayerIsDrawnAgainWhereAStillPieceInItChangesAndWhereTheWheelStops) {
    Floor floor;
    for (int frame = 1; frame <= 6; ++frame) {
        floor.step(frame);
        floor.cached(Matrix::identity());
    }
    const uint64_t turning = floor.redraws(), repairs = floor.layer->renderCache()->repairs;
    auto still = std::static_pointer_cast<Shape>(floor.layer->childAt(4));
    still->graphics().beginFill(0xFFFFFF);
    still->graphics().drawRect(55, 60, 5, 5);
    floor.step(7);
    const auto cached = floor.cached(Matrix::identity());
    EXPECT_EQ(floor.redraws(), turning);  // only where the piece was and is
    EXPECT_EQ(floor.layer->renderCache()->repairs, repairs + 1);
    EXPECT_EQ(drawtest::compareImages(*cached, *floor.uncached(Matrix::identity()), 4).differing, 0);
    for (int i = 0; i < 12; ++i) floor.cached(Matrix::identity());  // the wheel holds still
    EXPECT_EQ(floor.layer->renderCache()->repairs, repairs + 2);  // and goes back into the pixels once
    EXPECT_EQ(floor.redraws(), turning);
    EXPECT_EQ(drawtest::compareImages(*floor.cached(Matrix::identity()), *floor.uncached(Matrix::identity()), 4).differing, 0);
}

TEST(LayerCache, StillChangesBesideATurningWheelShowAsAnUncachedDrawingDoes) {
    struct Case {
        const char* name;
        void (*change)(Floor&);
        bool whole;  // the pixels are drawn whole again rather than where the change is
    };
    const Case cases[] = {
        {"the piece under the wheel changes colour",
         [](Floor& f) {
             auto under = std::static_pointer_cast<Shape>(f.layer->childAt(1));
             under->graphics().clear();
             under->graphics().beginFill(0x3050C0);
             under->graphics().drawCircle(30, 40, 14);
         },
         false},
        {"a piece above the wheel is taken away", [](Floor& f) { f.layer->removeChildAt(3); }, false},
        {"a piece is added on top", [](Floor& f) { f.layer->addChild(filledRect(70, 10, 20, 20, 0xFFC03030)); }, false},
        {"a piece is added under the wheel",
         [](Floor& f) { f.layer->addChildAt(filledRect(20, 35, 20, 10, 0xFF101010), 2); }, false},
        {"two pieces change places in the order", [](Floor& f) { f.layer->swapChildrenAt(0, 4); }, true},
        {"a piece grows past the layer's edge",
         [](Floor& f) {
             auto s = std::static_pointer_cast<Shape>(f.layer->childAt(4));
             s->graphics().beginFill(0xFFFFFF);
             s->graphics().drawRect(110, 60, 30, 5);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Floor floor;
        for (int frame = 1; frame <= 6; ++frame) {
            floor.step(frame);
            floor.cached(Matrix::identity());
        }
        const uint64_t redraws = floor.redraws();
        c.change(floor);
        for (int frame = 7; frame <= 10; ++frame) {
            SCOPED_TRACE(frame);
            floor.step(frame);
            const auto cached = floor.cached(Matrix::identity());
            const drawtest::ImageDiff d = drawtest::compareImages(*cached, *floor.uncached(Matrix::identity()), 4);
            EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
        }
        EXPECT_EQ(floor.redraws() > redraws, c.whole);
    }
}

TEST(LayerCache, AnEasingZoomIsServedFromStepsWithoutAJump) {
    Floor floor;
    int redrawn = 0;
    uint64_t before = 0;
    double worstShare = 0;
    for (int frame = 0; frame <= 30; ++frame) {
        SCOPED_TRACE(frame);
        const double zoom = 1 + 0.02 * frame;  // passes several steps of the cache
        const Matrix view = Matrix::scaling(zoom, zoom);
        const auto cached = floor.cached(view);
        if (floor.redraws() != before) ++redrawn;
        before = floor.redraws();
        // A scaled copy differs from a fresh drawing only along edges, by a little: a copy drawn
        // at the wrong place or scale would differ over whole bands.
        const drawtest::ImageDiff d = drawtest::compareImages(*cached, *floor.uncached(view), 40);
        worstShare = std::max(worstShare, d.differing / (160.0 * 110.0));
    }
    EXPECT_LT(worstShare, 0.002);
    EXPECT_GE(redrawn, 2);   // steps were passed
    EXPECT_LE(redrawn, 6);   // but not every frame drew again
}

TEST(LayerCache, ALargeLayerZoomedPastAStepIsDrawnAgainOverAFewFramesWithoutAJump) {
    // A layer of 1500 x 900 units seen through a 1600 x 1000 picture: past the step its new
    // picture has about 2.6 million pixels, drawn a band of rows a frame while the old one is
    // shown a little more enlarged.
    auto root = std::make_shared<Container>();
    auto layer = std::make_shared<Container>();
    layer->addChild(filledRect(0, 0, 1500, 900, 0xFF2E6B2A));
    for (int i = 0; i < 12; ++i) layer->addChild(filledCircle(60 + 120 * i, 100 + 60 * i, 40, 0xFF58B04A + i * 0x0B0905));
    layer->addChild(filledRect(300, 420, 700, 30, 0xC0803020));
    layer->setCacheAsBitmap(true);
    root->addChild(layer);
    Renderer renderer;
    const auto draw = [&](const Matrix& view, bool useCaches) {
        return drawOn(1600, 1000, renderer, *root, view, useCaches);
    };
    int framesDrawingNext = 0;
    uint64_t redrawsBefore = 0;
    for (int frame = 0; frame <= 16; ++frame) {
        SCOPED_TRACE(frame);
        const double zoom = 1 + 0.02 * frame;
        const Matrix view = Matrix::scaling(zoom, zoom);
        const auto cached = draw(view, true);
        const auto* cache = layer->renderCache();
        ASSERT_NE(cache, nullptr);
        if (cache->next) ++framesDrawingNext;
        // Only the first frame draws the pixels whole; the step's picture replaces them at once.
        if (frame > 0) {
            EXPECT_LE(cache->redraws, redrawsBefore + 1);
        }
        redrawsBefore = cache->redraws;
        const drawtest::ImageDiff d = drawtest::compareImages(*cached, *draw(view, false), 40);
        EXPECT_LT(d.differing / (1600.0 * 1000.0), 0.002) << d.differing << " pixels differ";
    }
    EXPECT_GE(framesDrawingNext, 1);  // the step's picture took more than the one frame
    EXPECT_EQ(layer->renderCache()->redraws, 2u);
}

TEST(LayerCache, AMostlyEmptyLayerShowsEverythingItHoldsWherePiecesComeAndGo) {
    // Two islands far apart in a layer 600 units wide: its pixels are painted only where they
    // hold anything, and a piece put in the empty middle afterwards must show there too.
    for (const double zoom : {1.0, 1.05}) {
        SCOPED_TRACE(zoom);
        auto root = std::make_shared<Container>();
        auto layer = std::make_shared<Container>();
        layer->addChild(filledCircle(30, 30, 25, 0xFF58B04A));
        layer->addChild(filledRect(520, 300, 70, 40, 0xFF2E6B2A));
        layer->setCacheAsBitmap(true);
        root->addChild(layer);
        Renderer renderer;
        const auto draw = [&](bool useCaches) {
            return drawOn(640, 360, renderer, *root, Matrix::scaling(zoom, zoom), useCaches);
        };
        const auto expectAsUncached = [&](const char* when) {
            SCOPED_TRACE(when);
            const drawtest::ImageDiff d = drawtest::compareImages(*draw(true), *draw(false), zoom == 1 ? 4 : 40);
            EXPECT_LT(d.differing, zoom == 1 ? 1 : 200) << "worst channel difference " << d.worst;
        };
        renderer.render(*root, BitmapData(640, 360).surface(), Matrix::identity());  // cached at scale 1
        expectAsUncached("the islands");
        layer->addChild(filledRect(280, 150, 40, 30, 0xFFC03030));
        expectAsUncached("a piece in the middle");
        layer->removeChildAt(0);
        expectAsUncached("the first island taken away");
    }
}

TEST(LayerCache, TheColourUnderAPointIsReadFromTheLastPictureAndMatchesAFullDrawing) {
    Floor floor;
    const auto bar = floor.wheel->childAt(0);  // turned on its own, as a leaf of art is
    const auto spin = [&](int frame) {
        bar->setRotation(frame * 23);
        bar->setX(frame * 2);
    };
    for (int frame = 1; frame <= 4; ++frame) {
        spin(frame);
        floor.cached(Matrix::identity());
    }
    spin(5);  // the bar moved since the picture was drawn
    auto still = std::static_pointer_cast<Shape>(floor.layer->childAt(4));
    const auto expectSamplesMatch = [&](const char* when) {
        SCOPED_TRACE(when);
        BitmapData whole(120, 80);
        whole.draw(*floor.layer, Matrix::identity());
        for (int y = 1; y < 80; y += 3) {
            for (int x = 1; x < 120; x += 3) {
                BitmapData sample(1, 1);
                sample.draw(*floor.layer, Matrix::translation(-x, -y));
                ASSERT_TRUE(drawtest::near(sample.getPixel32(0, 0), whole.getPixel32(x, y), 10))
                    << x << "," << y << ": " << std::hex << sample.getPixel32(0, 0) << " vs " << whole.getPixel32(x, y);
            }
        }
    };
    expectSamplesMatch("read from the cache");
    bar->setPosition(60, 25);  // far out of the room it was given
    expectSamplesMatch("the bar left its region");
    still->graphics().beginFill(0xFFFFFF);
    still->graphics().drawRect(20, 10, 30, 20);  // a still piece changed after the picture
    expectSamplesMatch("the cache is out of date");
}

TEST(LayerCache, AMovingPieceTakenOutWithItsParentIsNotReadUnderAPoint) {
    // The bar turns inside the wheel; the wheel is taken off the floor and the bar turns on, the
    // two changes adding up to as many as the bar alone would have made.
    Floor floor;
    const auto bar = floor.wheel->childAt(0);
    for (int frame = 1; frame <= 4; ++frame) {
        bar->setRotation(frame * 23);
        floor.cached(Matrix::identity());
    }
    floor.layer->removeChild(*floor.wheel);
    bar->setRotation(5 * 23);
    BitmapData whole(120, 80), sample(1, 1);
    whole.draw(*floor.layer, Matrix::identity());
    sample.draw(*floor.layer, Matrix::translation(-27, -47));  // where the bar's arm would be now
    EXPECT_TRUE(drawtest::near(sample.getPixel32(0, 0), whole.getPixel32(27, 47), 10))
        << std::hex << sample.getPixel32(0, 0) << " vs " << whole.getPixel32(27, 47);
}

TEST(LayerCache, AOnePixelReadAgreesWithALargerReadOfTheSamePicture) {
    // A sample of one pixel works its colour out from the cache's pixels itself; a sample of a few
    // pixels paints the cache. Both read the same picture, drawn at the scale it was last shown at:
    // the same scale (a plain copy) or 1.3 (a bilinear one).
    for (const double shown : {1.0, 1.3}) {
        SCOPED_TRACE(shown);
        Floor floor;
        floor.cached(Matrix::scaling(shown, shown));
        for (const double y : {3.0, 27.5, 40.0, 52.25, 77.0}) {
            for (double x = 0.5; x < 120; x += 2.75) {
                BitmapData one(1, 1), four(2, 2);
                one.draw(*floor.layer, Matrix::translation(-x, -y));
                four.draw(*floor.layer, Matrix::translation(-x, -y));
                ASSERT_TRUE(drawtest::near(one.getPixel32(0, 0), four.getPixel32(0, 0), 2))
                    << x << "," << y << ": " << std::hex << one.getPixel32(0, 0) << " vs " << four.getPixel32(0, 0);
            }
        }
    }
}

TEST(LayerCache, ASquashedChildDrawsNothingAndTheRestOfThePictureStillShows) {
    auto root = std::make_shared<Container>();
    auto flat = filledRect(0, 0, 10, 10, 0xFFFF0000);
    flat->setScaleY(0);
    root->addChild(flat);
    root->addChild(filledRect(0, 0, 10, 10, 0xFF0000FF));
    const auto canvas = drawtest::rendered(*root, 12, 12);
    EXPECT_EQ(canvas->getPixel32(5, 5), 0xFF0000FFu);
}

}  // namespace
}  // namespace rt
