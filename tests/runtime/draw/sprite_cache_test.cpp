// Pictures of small library art: once a symbol is shown again, its copies are painted from
// pictures that look like the curves, turned, shrunk, faded and tinted as each copy is.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "draw_fixtures.h"
#include "image_compare.h"
#include "runtime/scene/container.h"

namespace rt {
namespace {

std::shared_ptr<const VectorShape> leafArt() {
    Shape drawing;
    Graphics& g = drawing.graphics();
    g.lineStyle(1, 0x3B7A22);
    g.beginFill(0x5FAE3A);
    g.moveTo(-10, 0);
    g.curveTo(0, -8, 10, 0);
    g.curveTo(0, 8, -10, 0);
    g.endFill();
    return std::make_shared<VectorShape>(drawing.graphics().content());
}

ColorTransform toward(uint32_t rgb, double amount) {
    ColorTransform tint;
    tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 1 - amount;
    tint.redOffset = ((rgb >> 16) & 0xFF) * amount;
    tint.greenOffset = ((rgb >> 8) & 0xFF) * amount;
    tint.blueOffset = (rgb & 0xFF) * amount;
    return tint;
}

TEST(SpriteCache, CopiesOfASymbolArePaintedFromPicturesThatLookLikeTheirCurves) {
    const auto art = leafArt();
    const auto leafAt = [&](int i) {
        auto leaf = std::make_shared<Shape>(art);
        leaf->setPosition(20 + (i % 4) * 30, 20 + (i / 4) * 30);
        leaf->setRotation(i * 31);
        leaf->setScale(0.6 + i * 0.07);
        if (i % 3 == 1) leaf->setAlpha(0.5);
        if (i % 3 == 2) {
            ColorTransform tint;  // toward orange, as particles are tinted
            tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 0.6;
            tint.redOffset = 102;
            tint.greenOffset = 54;
            leaf->setColorTransform(tint);
        }
        return leaf;
    };
    auto root = std::make_shared<Container>();
    for (int i = 0; i < 12; ++i) root->addChild(leafAt(i));
    Renderer renderer;
    BitmapData first(130, 100), again(130, 100);
    renderer.render(*root, first.surface(), Matrix::identity());
    renderer.render(*root, again.surface(), Matrix::identity());
    EXPECT_GE(renderer.sprites().pictures(), 4u);  // one for each scale step, shared by its copies
    // Each copy drawn on its own by a renderer that has not seen the symbol: from its curves.
    BitmapData curves(130, 100);
    for (int i = 0; i < 12; ++i) {
        auto alone = std::make_shared<Container>();
        alone->addChild(leafAt(i));
        Renderer().render(*alone, curves.surface(), Matrix::identity(), false);
    }
    // A picture is shrunk a little and filtered when painted: edges soften (a few pixels along
    // each of the twelve outlines), nothing moves (a copy out of place, or tinted wrongly, differs
    // over hundreds of pixels).
    const drawtest::ImageDiff d = drawtest::compareImages(again, curves, 48);
    EXPECT_LE(d.differing, 60) << "worst channel difference " << d.worst;
    EXPECT_TRUE(drawtest::near(again.getPixel32(20, 20), curves.getPixel32(20, 20), 4));
    // A tinted copy's picture is turned from the plain one's pixels: the same colour inside.
    EXPECT_TRUE(drawtest::near(again.getPixel32(80, 20), curves.getPixel32(80, 20), 4))
        << std::hex << again.getPixel32(80, 20) << " vs " << curves.getPixel32(80, 20);
}

TEST(SpriteCache, CopiesUnderAMaskOrInACachedLayerStandWhereTheyDoWithout) {
    // A masked subtree is drawn into a group whose pixels start at the mask's corner, and a
    // cached layer into pixels of its own: pictures land in the same place as on the screen.
    const auto art = leafArt();
    const auto leaves = [&] {
        auto layer = std::make_shared<Container>();
        for (int i = 0; i < 8; ++i) {
            auto leaf = std::make_shared<Shape>(art);
            leaf->setPosition(23.5 + (i % 4) * 27, 21.25 + (i / 4) * 31);
            leaf->setRotation(i * 40);
            if (i % 2) leaf->setColorTransform(toward(0xFF6600, 0.5));
            layer->addChild(leaf);
        }
        return layer;
    };
    const auto drawn = [&](auto&& dress) {
        auto root = std::make_shared<Container>();
        auto layer = leaves();
        root->addChild(layer);
        Renderer renderer;
        auto canvas = std::make_shared<BitmapData>(130, 80);
        renderer.render(*root, canvas->surface(), Matrix::identity());  // every copy is pictured from now on
        dress(*root, *layer);
        for (int i = 0; i < 2; ++i) renderer.render(*root, canvas->surface(), Matrix::identity());
        return canvas;
    };
    const auto plain = drawn([](Container&, Container&) {});
    struct Case {
        const char* name;
        void (*dress)(Container& root, Container& layer);
    };
    const Case cases[] = {
        {"under a mask that covers them all",
         [](Container& root, Container& layer) {
             auto cover = drawtest::filledRect(7, 5, 116, 70, 0xFFFFFFFF);
             root.addChild(cover);
             layer.setMask(cover);
         }},
        {"in a cached layer", [](Container&, Container& layer) { layer.setCacheAsBitmap(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto seen = drawn(c.dress);
        // The same pictures at the same whole-pixel places: the same pixels.
        const drawtest::ImageDiff d = drawtest::compareImages(*seen, *plain, 2);
        EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
    }
}

TEST(SpriteCache, OverlappingCopiesKeepTheirDrawingOrder) {
    // Two looks of one symbol drawn over each other from their pictures: the one drawn later shows.
    const auto art = leafArt();
    const auto copy = [&](uint32_t rgb) {
        auto leaf = std::make_shared<Shape>(art);
        leaf->setPosition(30.4, 20.3);
        leaf->setScale(2);
        ColorTransform paint;  // the whole leaf in one colour
        paint.redMultiplier = paint.greenMultiplier = paint.blueMultiplier = 0;
        paint.redOffset = (rgb >> 16) & 0xFF;
        paint.greenOffset = (rgb >> 8) & 0xFF;
        paint.blueOffset = rgb & 0xFF;
        leaf->setColorTransform(paint);
        return leaf;
    };
    struct Case {
        uint32_t first, second;
    };
    for (const Case c : {Case{0xE02020, 0x2040E0}, Case{0x2040E0, 0xE02020}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.second << " over " << c.first);
        auto root = std::make_shared<Container>();
        root->addChild(copy(c.first));
        root->addChild(copy(c.second));
        Renderer renderer;
        BitmapData canvas(60, 40);
        renderer.render(*root, canvas.surface(), Matrix::identity());
        renderer.render(*root, canvas.surface(), Matrix::identity());
        ASSERT_GE(renderer.sprites().pictures(), 1u);
        EXPECT_TRUE(drawtest::near(canvas.getPixel32(30, 20), 0xFF000000 | c.second, 3))
            << std::hex << canvas.getPixel32(30, 20);
    }
}


TEST(SpriteCache, LargeArtIsPicturedWithinAMemoryBound) {
    // Bodies of floor art 330 px across on screen are pictured too; 400 different ones (about
    // 44 M pixels of pictures) are more than the cache holds, so the oldest pictures are let go.
    std::vector<std::shared_ptr<const VectorShape>> arts;
    for (int i = 0; i < 400; ++i) {
        Shape drawing;
        drawing.graphics().beginFill(0x102030 + static_cast<uint32_t>(i));
        drawing.graphics().drawRect(0, 0, 330, 330);
        drawing.graphics().endFill();
        arts.push_back(std::make_shared<VectorShape>(drawing.graphics().content()));
    }
    Renderer renderer;
    BitmapData canvas(340, 340);
    auto root = std::make_shared<Container>();
    root->addChild(std::make_shared<Shape>(arts[0]));
    renderer.render(*root, canvas.surface(), Matrix::identity());
    renderer.render(*root, canvas.surface(), Matrix::identity());
    EXPECT_EQ(renderer.sprites().pictures(), 1u);
    for (size_t i = 1; i < arts.size(); ++i) root->addChild(std::make_shared<Shape>(arts[i]));
    renderer.render(*root, canvas.surface(), Matrix::identity());
    renderer.render(*root, canvas.surface(), Matrix::identity());
    EXPECT_LE(renderer.sprites().heldPixels(), 33554432u);  // 128 MB
    EXPECT_LT(renderer.sprites().pictures(), 400u);
    // The last copy, on top, still shows in its own colour.
    EXPECT_TRUE(drawtest::near(canvas.getPixel32(165, 165), 0xFF1021BF, 2))
        << std::hex << canvas.getPixel32(165, 165);
}

}  // namespace
}  // namespace rt
