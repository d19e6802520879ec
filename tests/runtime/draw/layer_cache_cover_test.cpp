// A cached layer leaves out of its pieces what opaque pieces drawn after them cover: each picture
// is compared with the same scene drawn without any cache, and the pieces left out are counted.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "draw_fixtures.h"
#include "image_compare.h"
#include "runtime/draw/render_cache.h"
#include "runtime/scene/container.h"

namespace rt {
namespace {

using drawtest::drawOn;
using drawtest::filledCircle;
using drawtest::filledRect;

// A shape that counts how often it is drawn.
class CountedShape : public Shape {
public:
    void drawContent(DrawContext& dc) const override {
        ++draws;
        Shape::drawContent(dc);
    }
    mutable int draws = 0;
};

std::shared_ptr<CountedShape> countedCircle(double x, double y, double r, uint32_t argb) {
    auto s = std::make_shared<CountedShape>();
    s->graphics().beginFill(argb & 0xFFFFFF, (argb >> 24) / 255.0);
    s->graphics().drawCircle(x, y, r);
    s->graphics().endFill();
    return s;
}

// A floor of 300 x 200 units: the ground, a spot on it, and whatever is put above them.
struct Scene {
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    std::shared_ptr<Shape> ground = filledRect(0, 0, 300, 200, 0xFF2E6B2A);
    std::shared_ptr<CountedShape> spot = countedCircle(60, 60, 20, 0xFFE0C020);
    Renderer renderer;

    Scene() {
        layer->addChild(ground);
        layer->addChild(spot);
        layer->setPosition(10, 0);  // whole pixels at both scales the tests show it at
        layer->setCacheAsBitmap(true);
        root->addChild(layer);
    }
    std::shared_ptr<BitmapData> draw(const Matrix& view, bool useCaches) {
        return drawOn(420, 280, renderer, *root, view, useCaches);
    }
    void expectAsUncached(const Matrix& view) {
        const drawtest::ImageDiff d = drawtest::compareImages(*draw(view, true), *draw(view, false), 4);
        EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
    }
};

std::shared_ptr<Shape> frameWithHole() {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x204080);
    s->graphics().drawRect(20, 20, 200, 150);
    s->graphics().drawRect(30, 30, 70, 70);  // even-odd: a hole over the spot
    s->graphics().endFill();
    return s;
}

TEST(LayerCacheCovers, PiecesUnderOpaqueCoversAreLeftOutAndThePictureIsTheSame) {
    struct Case {
        const char* name;
        std::function<void(Container&)> cover;
        int spotDraws;  // when the layer's pixels are drawn
    };
    const Case cases[] = {
        {"an opaque cover over the spot", [](Container& l) { l.addChild(filledRect(20, 20, 200, 150, 0xFF204080)); }, 0},
        {"a translucent cover", [](Container& l) { l.addChild(filledRect(20, 20, 200, 150, 0xC0204080)); }, 1},
        {"a cover faded by its parent",
         [](Container& l) {
             auto faded = std::make_shared<Container>();
             faded->addChild(filledRect(20, 20, 200, 150, 0xFF204080));
             faded->setAlpha(0.9);
             l.addChild(faded);
         },
         1},
        {"a cover with a hole over the spot", [](Container& l) { l.addChild(frameWithHole()); }, 1},
        // The spot's tiles reach past the circle's curved edge: it is drawn, clipped to them.
        {"a round cover whose edge crosses the spot", [](Container& l) { l.addChild(filledCircle(120, 100, 90, 0xFF204080)); }, 1},
        // Where two covers meet edge to edge, each covers the pixels along the seam in part, and
        // the spot shows through a little there.
        {"two covers meeting over the spot",
         [](Container& l) {
             l.addChild(filledRect(0, 0, 60, 200, 0xFF204080));
             l.addChild(filledRect(60, 0, 240, 200, 0xFF204080));
         },
         1},
    };
    for (const Case& c : cases) {
        for (const double scale : {1.0, 1.3}) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            Scene scene;
            c.cover(*scene.layer);
            const Matrix view = Matrix::scaling(scale, scale);
            const auto cached = scene.draw(view, true);
            EXPECT_EQ(scene.spot->draws, c.spotDraws);
            const drawtest::ImageDiff d = drawtest::compareImages(*cached, *scene.draw(view, false), 4);
            EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
        }
    }
}

TEST(LayerCacheCovers, OutlinesHalfUnderACoverShowAsAnUncachedDrawingDoesWithinCairosStrokeRounding) {
    // cairo strokes a path a little differently where a clip cuts it, even far from the cut: an
    // outline half under a cover, drawn clipped to the tiles it shows in, differs from an
    // unclipped one by up to about ten levels at a few pixels where two outlines overlap. A clip
    // in the wrong place would differ by far more, over whole bands.
    for (const double scale : {1.0, 1.3}) {
        SCOPED_TRACE(scale);
        Scene scene;
        auto outlines = std::make_shared<Shape>();
        outlines->graphics().lineStyle(8, 0xE0E0E0);
        outlines->graphics().drawCircle(150, 100, 60);
        outlines->graphics().drawEllipse(70, 40, 160, 120);
        outlines->graphics().lineStyle(6, 0x303030, 1, true, Stroke::Cap::Butt);
        outlines->graphics().moveTo(60, 30);
        outlines->graphics().curveTo(150, 240, 240, 30);
        scene.layer->addChild(outlines);
        scene.layer->addChild(filledRect(0, 0, 150, 200, 0xFF204080));
        const Matrix view = Matrix::scaling(scale, scale);
        const auto cached = scene.draw(view, true);
        EXPECT_EQ(scene.spot->draws, 0);
        const drawtest::ImageDiff d = drawtest::compareImages(*cached, *scene.draw(view, false), 12);
        EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
        EXPECT_LT(drawtest::compareImages(*cached, *scene.draw(view, false), 4).differing, 20);
    }
}

TEST(LayerCacheCovers, AWheelTurningBetweenTheGroundAndACoverKeepsTheGroundBelowIt) {
    // The wheel's region keeps a picture of what lies below the wheel, copied from the pixels while
    // they are drawn whole (here for a zoom out while the wheel turns): the cover above must not have
    // left the ground out of it.
    for (const double scale : {1.0, 1.3}) {
        SCOPED_TRACE(scale);
        Scene scene;
        auto wheel = std::make_shared<Container>();
        wheel->addChild(filledRect(-12, -3, 24, 6, 0xFFE0E0E0));
        wheel->setPosition(150, 100);
        scene.layer->addChild(wheel);
        scene.layer->addChild(filledRect(20, 20, 260, 160, 0xFF204080));
        for (int frame = 1; frame <= 12; ++frame) {
            SCOPED_TRACE(frame);
            wheel->setRotation(frame * 23);
            const double zoom = frame <= 6 ? scale : 0.5;
            scene.expectAsUncached(Matrix::scaling(zoom, zoom));
        }
        const auto* cache = scene.layer->renderCache();
        ASSERT_NE(cache, nullptr);
        EXPECT_EQ(cache->redraws, 2u);
        ASSERT_EQ(cache->regions.size(), 1u);
        const DisplayObject::RenderCache::Pixels& below = cache->regions[0].groups[0];
        ASSERT_NE(below.surface, nullptr);
        const Point hub = cache->toPixels.apply({150, 110});
        const int x = static_cast<int>(hub.x) - below.x, y = static_cast<int>(hub.y) - below.y;
        ASSERT_LT(x, cairo_image_surface_get_width(below.surface));
        ASSERT_LT(y, cairo_image_surface_get_height(below.surface));
        cairo_surface_flush(below.surface);
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(below.surface) +
                                                            y * cairo_image_surface_get_stride(below.surface));
        EXPECT_EQ(row[x], 0xFF2E6B2Au);  // the ground, opaque
    }
}

TEST(LayerCacheCovers, APieceAboveAWheelButUnderACoverIsLeftOutOfTheRegionsPicturesToo) {
    // The region around the wheel keeps a picture of the still pieces above it: the hub cap there
    // is hidden under the cover, in it as in the main picture.
    Scene scene;
    auto wheel = std::make_shared<Container>();
    wheel->addChild(filledRect(-12, -3, 24, 6, 0xFFE0E0E0));
    wheel->setPosition(150, 100);
    scene.layer->addChild(wheel);
    auto cap = countedCircle(150, 100, 4, 0xFFC0C0C0);
    scene.layer->addChild(cap);
    scene.layer->addChild(filledRect(20, 20, 260, 160, 0xFF204080));
    const Matrix view = Matrix::scaling(1.3, 1.3);
    int capDraws = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        SCOPED_TRACE(frame);
        wheel->setRotation(frame * 23);
        cap->draws = 0;
        const auto cached = scene.draw(view, true);
        capDraws += cap->draws;
        const drawtest::ImageDiff d = drawtest::compareImages(*cached, *scene.draw(view, false), 4);
        EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
    }
    ASSERT_EQ(scene.layer->renderCache()->regions.size(), 1u);
    EXPECT_EQ(capDraws, 0);
}

TEST(LayerCacheCovers, APieceChangedUnderACoverIsDrawnAgainAsAnUncachedDrawingDoes) {
    // A patch half under the cover changes colour: the pixels are drawn again only around it, and
    // a stone beside it wholly under the cover is left out there too.
    for (const double scale : {1.0, 1.3}) {
        SCOPED_TRACE(scale);
        Scene scene;
        auto patch = std::make_shared<Shape>();
        patch->graphics().beginFill(0x603010);
        patch->graphics().drawRect(200, 120, 60, 40);
        scene.layer->addChild(patch);
        auto stone = countedCircle(190, 110, 8, 0xFFC0C0C0);
        scene.layer->addChild(stone);
        scene.layer->addChild(filledRect(20, 20, 210, 130, 0xFF204080));
        const Matrix view = Matrix::scaling(scale, scale);
        scene.expectAsUncached(view);
        const uint64_t redraws = scene.layer->renderCache()->redraws, repairs = scene.layer->renderCache()->repairs;
        patch->graphics().clear();
        patch->graphics().beginFill(0x6040A0);
        patch->graphics().drawRect(200, 120, 60, 40);
        stone->draws = 0;
        const auto cached = scene.draw(view, true);
        EXPECT_EQ(stone->draws, 0);
        EXPECT_EQ(scene.layer->renderCache()->redraws, redraws);
        EXPECT_EQ(scene.layer->renderCache()->repairs, repairs + 1);
        const drawtest::ImageDiff d = drawtest::compareImages(*cached, *scene.draw(view, false), 4);
        EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
    }
}

TEST(LayerCacheCovers, ALargeLayerZoomedPastAStepIsDrawnInBandsAsAnUncachedDrawingDoes) {
    // 1000 x 700 units: past the step the new picture is drawn a band of rows a frame, each band
    // leaving out what the cover hides in it.
    auto root = std::make_shared<Container>();
    auto layer = std::make_shared<Container>();
    layer->addChild(filledRect(0, 0, 1000, 700, 0xFF2E6B2A));
    for (int i = 0; i < 10; ++i) layer->addChild(filledCircle(60 + 95 * i, 80 + 60 * i, 40, 0xFF58B04A + i * 0x0B0905));
    layer->addChild(filledCircle(500, 350, 300, 0xFF204080));
    layer->setCacheAsBitmap(true);
    root->addChild(layer);
    Renderer renderer;
    int framesDrawingNext = 0;
    for (int frame = 0; frame <= 14; ++frame) {
        SCOPED_TRACE(frame);
        const double zoom = 1 + 0.02 * frame;
        const Matrix view = Matrix::scaling(zoom, zoom);
        const auto cached = drawOn(1100, 800, renderer, *root, view, true);
        if (layer->renderCache()->next) ++framesDrawingNext;
        // A copy scaled a little differs from a fresh drawing along edges only.
        const drawtest::ImageDiff d = drawtest::compareImages(*cached, *drawOn(1100, 800, renderer, *root, view, false), 40);
        EXPECT_LT(d.differing / (1100.0 * 800.0), 0.002) << d.differing << " pixels differ";
    }
    EXPECT_GE(framesDrawingNext, 1);
    ASSERT_FALSE(layer->renderCache()->next);
    ASSERT_EQ(layer->renderCache()->redraws, 2u);
    // Shown at the scale the banded picture was drawn for, it is copied pixel for pixel.
    const double drawn = layer->renderCache()->drawnLook.a;
    const Matrix view = Matrix::scaling(drawn, drawn);
    const drawtest::ImageDiff d = drawtest::compareImages(*drawOn(1100, 800, renderer, *root, view, true),
                                                          *drawOn(1100, 800, renderer, *root, view, false), 4);
    EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
}

}  // namespace
}  // namespace rt
