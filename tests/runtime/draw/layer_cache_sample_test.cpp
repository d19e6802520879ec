// The colour under a point read from a cached layer's last picture: after its moving piece changed
// in every way it can since that picture, and compared bit for bit with what painting the picture
// gives.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "draw_fixtures.h"
#include "runtime/scene/container.h"

namespace rt {
namespace {

using drawtest::filledCircle;
using drawtest::filledRect;

// A cached layer with a bar that turns inside its wheel (the moving piece, as a leaf of art is),
// on a ground with still pieces below it and translucent ones above: one away from the wheel,
// and one over it when `covered` (the bar is then drawn in a region of its own, between pictures
// of what is below and above it, rather than over the whole layer).
struct Yard {
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    std::shared_ptr<Container> wheel = std::make_shared<Container>();
    std::shared_ptr<Shape> bar = filledRect(-14, -3, 28, 6, 0xFFE0C020);
    Renderer renderer;  // kept from frame to frame, as the window's is

    explicit Yard(bool covered) {
        layer->addChild(filledRect(0, 0, 120, 80, 0xFF2E6B2A));
        layer->addChild(filledCircle(30, 40, 16, 0xFF58B04A));
        wheel->addChild(bar);
        wheel->setPosition(30, 40);
        layer->addChild(wheel);
        layer->addChild(filledRect(70, 20, 30, 40, 0x80204080));
        if (covered) layer->addChild(filledRect(20, 25, 25, 20, 0x90C06020));
        layer->setPosition(10, 0);
        layer->setCacheAsBitmap(true);
        root->addChild(layer);
    }
    // The bar turns on a few frames, so that it is drawn on its own above the layer's pixels.
    void turnFor(int frames, const Matrix& view) {
        for (int frame = 1; frame <= frames; ++frame) {
            bar->setRotation(frame * 23);
            BitmapData canvas(160, 110);
            renderer.render(*root, canvas.surface(), view);
        }
    }
};

uint32_t rawPixel(const BitmapData& b, int x, int y) {
    cairo_surface_flush(b.surface());
    const unsigned char* row = cairo_image_surface_get_data(b.surface()) + y * cairo_image_surface_get_stride(b.surface());
    return reinterpret_cast<const uint32_t*>(row)[x];
}

TEST(LayerCacheSample, AfterTheMovingPieceChangedSinceThePictureTheReadMatchesAFullDrawing) {
    struct Case {
        const char* name;
        void (*change)(Yard&);
    };
    const Case cases[] = {
        {"it turned on", [](Yard& y) { y.bar->setRotation(5 * 23); }},
        {"it jumped across the layer", [](Yard& y) { y.bar->setPosition(55, -25); }},
        {"it was hidden", [](Yard& y) { y.bar->setVisible(false); }},
        {"it was tinted",
         [](Yard& y) {
             ColorTransform blue;
             blue.redMultiplier = 0;
             blue.blueOffset = 200;
             y.bar->setColorTransform(blue);
         }},
        {"it was faded", [](Yard& y) { y.bar->setAlpha(0.3); }},
        {"it grew across the layer",
         [](Yard& y) {
             y.bar->graphics().beginFill(0xC03030);
             y.bar->graphics().drawRect(-14, -3, 70, 30);
         }},
        {"it was taken out with its wheel, and turned on",
         [](Yard& y) {
             y.layer->removeChild(*y.wheel);
             y.bar->setRotation(5 * 23);
         }},
        {"it was taken out with its wheel and let go of",
         [](Yard& y) {
             y.layer->removeChild(*y.wheel);
             y.wheel.reset();
             y.bar.reset();
         }},
        {"its wheel moved", [](Yard& y) { y.wheel->setPosition(80, 60); }},
    };
    for (const Case& c : cases) {
        for (const bool covered : {false, true}) {
            for (const double shown : {1.0, 1.3}) {
                SCOPED_TRACE(std::string(c.name) + (covered ? " under a cover" : "") + " at scale " +
                             std::to_string(shown));
                Yard yard(covered);
                yard.turnFor(4, Matrix::scaling(shown, shown));
                c.change(yard);
                BitmapData whole(120, 80);
                whole.draw(*yard.layer, Matrix::identity());
                for (int y = 1; y < 80; y += 3) {
                    for (int x = 1; x < 120; x += 3) {
                        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                        BitmapData sample(1, 1), throughParent(1, 1), larger(2, 2);
                        sample.draw(*yard.layer, Matrix::translation(-x, -y));
                        throughParent.draw(*yard.root, Matrix::translation(-x - 10, -y));
                        larger.draw(*yard.layer, Matrix::translation(-x, -y));
                        // The picture read at another scale than a full drawing's differs along
                        // edges; a read of more pixels paints it, moving pieces and all (or draws
                        // the layer, where its picture can't tell, a little differently).
                        if (shown == 1.0) {
                            ASSERT_TRUE(drawtest::near(sample.getPixel32(0, 0), whole.getPixel32(x, y), 10))
                                << std::hex << sample.getPixel32(0, 0) << " vs " << whole.getPixel32(x, y);
                        }
                        ASSERT_TRUE(drawtest::near(sample.getPixel32(0, 0), larger.getPixel32(0, 0), 2))
                            << std::hex << sample.getPixel32(0, 0) << " vs " << larger.getPixel32(0, 0);
                        ASSERT_EQ(rawPixel(sample, 0, 0), rawPixel(throughParent, 0, 0));
                    }
                }
            }
        }
    }
}

TEST(LayerCacheSample, AOnePixelReadIsWhatPaintingTheLastPictureGivesThere) {
    // Read three ways: the one pixel worked out from the picture's pixels; the same one pixel
    // painted by the renderer, as when the layer is sampled through its parent; and a larger read,
    // which paints the picture through cairo's filter. Over images that start out clear, opaque
    // black (as the game's samples do) and half-transparent white.
    for (const double shown : {1.0, 1.3, 0.8}) {
        Yard yard(true);
        yard.turnFor(4, Matrix::scaling(shown, shown));
        for (const uint32_t start : {0x00000000u, 0xFF000000u, 0x80FFFFFFu}) {
            for (const double y : {2.0, 27.5, 40.0, 52.25, 78.6}) {
                for (double x = 0.25; x < 121; x += 2.35) {
                    SCOPED_TRACE(std::to_string(shown) + " from " + std::to_string(start) + " at " + std::to_string(x) +
                                 "," + std::to_string(y));
                    BitmapData one(1, 1, start), throughParent(1, 1, start), larger(2, 2, start);
                    one.draw(*yard.layer, Matrix::translation(-x, -y));
                    throughParent.draw(*yard.root, Matrix::translation(-x - 10, -y));
                    larger.draw(*yard.layer, Matrix::translation(-x, -y));
                    ASSERT_EQ(rawPixel(one, 0, 0), rawPixel(throughParent, 0, 0));
                    ASSERT_EQ(rawPixel(one, 0, 0), rawPixel(larger, 0, 0));
                }
            }
        }
    }
}

TEST(LayerCacheSample, AfterFramesThatDrewTheLayerDirectlyTheReadMatchesAFullDrawing) {
    // The ground slides with the bar turning on it: most of the layer moves, so those frames draw
    // it without its picture, and what the picture knew of its moving pieces is out of date.
    Yard yard(false);
    yard.turnFor(4, Matrix::identity());
    const auto ground = yard.layer->childAt(0);
    for (int frame = 5; frame <= 7; ++frame) {
        ground->setX(frame * 2.0);
        yard.bar->setRotation(frame * 23);
        BitmapData canvas(160, 110);
        yard.renderer.render(*yard.root, canvas.surface(), Matrix::identity());
    }
    yard.bar->setRotation(8 * 23);
    BitmapData whole(120, 80);
    whole.draw(*yard.layer, Matrix::identity());
    for (int y = 1; y < 80; y += 3) {
        for (int x = 1; x < 120; x += 3) {
            BitmapData sample(1, 1);
            sample.draw(*yard.layer, Matrix::translation(-x, -y));
            ASSERT_TRUE(drawtest::near(sample.getPixel32(0, 0), whole.getPixel32(x, y), 10))
                << x << "," << y << ": " << std::hex << sample.getPixel32(0, 0) << " vs " << whole.getPixel32(x, y);
        }
    }
}

TEST(LayerCacheSample, ASampleThroughAMatrixThatSendsTheLayerNowhereReadsNothing) {
    // As drawing the layer through such a matrix draws nothing; its picture must not be read at
    // some corner instead.
    const double nan = std::nan("");
    const Matrix nowhere[] = {Matrix::scaling(0, 0), {0, 0, 0, 0, -30, -40}, Matrix::translation(nan, -40),
                              Matrix::translation(-1e300, 0), {nan, 0, 0, 1, -30, -40}};
    for (const double shown : {1.0, 1.3}) {
        Yard yard(true);
        yard.turnFor(2, Matrix::scaling(shown, shown));
        for (const Matrix& m : nowhere) {
            SCOPED_TRACE(std::to_string(shown) + ": " + std::to_string(m.a) + " " + std::to_string(m.tx));
            BitmapData sample(1, 1, 0xFF000000);
            sample.draw(*yard.layer, m);
            EXPECT_EQ(sample.getPixel32(0, 0), 0xFF000000u);
        }
    }
}

}  // namespace
}  // namespace rt
