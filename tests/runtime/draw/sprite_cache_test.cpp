// Pictures of small library art: once a symbol is shown again, its copies are painted from
// pictures that look like the curves, turned, shrunk, faded and tinted as each copy is.

#include <gtest/gtest.h>

#include <memory>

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

TEST(SpriteCache, CopiesOfASymbolArePaintedFromPicturesThatLookLikeTheirCurves) {
    const auto art = leafArt();
    auto root = std::make_shared<Container>();
    for (int i = 0; i < 12; ++i) {
        auto leaf = std::make_shared<Shape>(art);
        leaf->setPosition(20 + (i % 4) * 30, 20 + (i / 4) * 30);
        leaf->setRotation(i * 31);
        leaf->setScale(0.6 + i * 0.07);
        if (i % 3 == 1) leaf->setAlpha(0.5);
        if (i % 3 == 2) {
            ColorTransform tint;  // toward white, as particles are
            tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 0.6;
            tint.redOffset = tint.greenOffset = tint.blueOffset = 102;
            leaf->setColorTransform(tint);
        }
        root->addChild(leaf);
    }
    Renderer renderer;
    BitmapData first(130, 100), again(130, 100);
    renderer.render(*root, first.surface(), Matrix::identity());
    renderer.render(*root, again.surface(), Matrix::identity());
    EXPECT_GE(renderer.sprites().pictures(), 4u);  // one for each look, shared by its copies
    const auto curves = drawtest::rendered(*root, 130, 100);
    // A picture is shrunk a little and filtered when painted: edges soften, nothing moves.
    const drawtest::ImageDiff d = drawtest::compareImages(again, *curves, 48);
    EXPECT_LE(d.differing, 10) << "worst channel difference " << d.worst;
    EXPECT_TRUE(drawtest::near(again.getPixel32(20, 20), curves->getPixel32(20, 20), 4));
}

}  // namespace
}  // namespace rt
