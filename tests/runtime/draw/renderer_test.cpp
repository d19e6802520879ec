// The renderer: colour transforms and alpha composed down the tree, masks, bitmap caches and when
// they are redrawn, strokes that keep their width, and a small scene against a stored image.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "draw_fixtures.h"
#include "image_compare.h"
#include "runtime/draw/render_cache.h"
#include "runtime/scene/container.h"

namespace rt {
namespace {

using drawtest::filledCircle;
using drawtest::filledRect;
using drawtest::near;
using drawtest::rendered;

// Multipliers come first and have no defaults, so a channel to be left alone needs an explicit 1.
// Offsets may be left out and are on the 0 to 255 channel scale: the call with a blue multiplier
// of 0 and a blue offset of 255 turns any blue into full blue.
ColorTransform tint(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0,
                    double ao = 0) {
    ColorTransform ct;
    ct.redMultiplier = rm;
    ct.greenMultiplier = gm;
    ct.blueMultiplier = bm;
    ct.alphaMultiplier = am;
    ct.redOffset = ro;
    ct.greenOffset = go;
    ct.blueOffset = bo;
    ct.alphaOffset = ao;
    return ct;
}

TEST(RendererColour, TransformsComposeDownTheTreeOntoSolidAndGradientFills) {
    struct Case {
        const char* name;
        ColorTransform outer, inner;
        uint32_t solid;     // 0xFF804020 after both transforms
        uint32_t gradEnd;   // the gradient's far end, 0xFF0000FF after both
    };
    // Each row fixes one rule of composition. A sum is held at the channel's end: red 0x80 doubled
    // is 256 and gives 0xFF. The inner transform acts before the outer one: green 64 + 100 = 164,
    // halved, is 82 (0x52), whereas the other order would give 64 / 2 + 100 = 132. Alpha
    // multiplies down the tree: 255 * 0.5 * 0.5 is about 64 (0x40).
    const Case cases[] = {
        {"none", {}, {}, 0xFF804020, 0xFF0000FF},
        {"halved red", tint(0.5, 1, 1, 1), {}, 0xFF404020, 0xFF0000FF},
        {"offset after multiplier", tint(1, 1, 0, 1, 0, 0, 255), tint(2, 1, 1, 1), 0xFFFF40FF, 0xFF0000FF},
        {"inner first, then outer", tint(1, 0.5, 1, 1), tint(1, 1, 1, 1, 0, 100), 0xFF805220, 0xFF0032FF},
        {"half alpha twice", tint(1, 1, 1, 0.5), tint(1, 1, 1, 0.5), 0x40804020, 0x400000FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The transforms sit on two levels below the root because the root is drawn in its own
        // space, with its own position and alpha left out, as the next test shows.
        auto root = std::make_shared<Container>();
        auto outer = std::make_shared<Container>();
        auto inner = std::make_shared<Shape>();
        outer->setColorTransform(c.outer);
        inner->setColorTransform(c.inner);
        root->addChild(outer);
        outer->addChild(inner);
        Graphics& g = inner->graphics();
        g.beginFill(0x804020);
        g.drawRect(0, 0, 10, 10);
        // The ramp ends at x = 18 while its rectangle runs on to x = 30, so the pixel read at x =
        // 25 lies past the end and holds the pure end colour, with no interpolation to allow for.
        g.beginLinearGradientFill({{0, 0xFFFF0000}, {1, 0xFF0000FF}}, {12, 0}, {18, 0});
        g.drawRect(10, 0, 20, 10);
        g.endFill();
        const auto canvas = rendered(*root, 30, 10);
        // Within the rounding of premultiplied storage.
        EXPECT_TRUE(near(canvas->getPixel32(5, 5), c.solid, 2)) << std::hex << canvas->getPixel32(5, 5);
        EXPECT_TRUE(near(canvas->getPixel32(25, 5), c.gradEnd, 2)) << std::hex << canvas->getPixel32(25, 5);
    }
}

TEST(RendererTree, HiddenAndTransparentObjectsAreSkippedAndTheRootIsDrawnInItsOwnSpace) {
    auto root = std::make_shared<Container>();
    root->setPosition(100, 100);  // ignored: the root is drawn as it is in its own space
    root->setAlpha(0);
    auto shown = filledRect(0, 0, 4, 4, 0xFFFF0000);
    auto hidden = filledRect(0, 0, 4, 4, 0xFF00FF00);
    auto clear = filledRect(0, 0, 4, 4, 0xFF0000FF);
    hidden->setVisible(false);
    clear->setAlpha(0);
    // All three squares cover the same place and the red one is added first, so a hidden or clear
    // square drawn by mistake would cover it and change the pixel at (3, 3).
    root->addChild(shown);
    root->addChild(hidden);
    root->addChild(clear);
    // The view still applies to the root: the red square lands on (2, 2) to (6, 6), so (3, 3) is
    // inside and (1, 1) outside. Had the root's own position counted, the square would have left
    // the 8 x 8 canvas altogether.
    const auto canvas = rendered(*root, 8, 8, Matrix::translation(2, 2));
    EXPECT_EQ(canvas->getPixel32(3, 3), 0xFFFF0000u);
    EXPECT_EQ(canvas->getPixel32(1, 1), 0u);
}

// A red square masked by a disc that lives in another branch of the tree. With the holder's shift
// of 5 the disc is centred on (25, 20) in root space and spans x = 15 to 35. The pixel checks in
// the tests below depend on these numbers.
struct MaskScene {
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Shape> square = filledRect(0, 0, 40, 40, 0xFFFF0000);
    std::shared_ptr<Container> holder = std::make_shared<Container>();
    // Nearly transparent, yet a mask covers fully wherever it draws.
    std::shared_ptr<Shape> disc = filledCircle(20, 20, 10, 0x100000FF);
    MaskScene() {
        root->addChild(square);
        root->addChild(holder);
        holder->setX(5);  // the mask stands where the tree puts it, not where the square is
        holder->addChild(disc);
        square->setMask(disc);
    }
};

TEST(RendererMasks, TheMaskedObjectShowsOnlyWhereTheMaskDrawsAndTheMaskItselfIsNotShown) {
    MaskScene s;
    // Two of the points tell whether the holder's shift was applied. Without it the disc would
    // span x = 10 to 30, so (33, 20) would be empty and (12, 20) would be red.
    auto canvas = rendered(*s.root, 50, 50);
    EXPECT_EQ(canvas->getPixel32(25, 20), 0xFFFF0000u);
    EXPECT_EQ(canvas->getPixel32(33, 20), 0xFFFF0000u);
    EXPECT_EQ(canvas->getPixel32(12, 20), 0u);
    EXPECT_EQ(canvas->getPixel32(2, 2), 0u);

    // Clearing the mask does two things: the square shows whole again, and the disc goes back to
    // being an ordinary picture. Its blue at alpha 0x10 then lies over the red, which leaves red
    // at about 255 - 16 = 239 (0xEF) and a trace of blue.
    s.square->setMask(nullptr);
    canvas = rendered(*s.root, 50, 50);
    EXPECT_EQ(canvas->getPixel32(12, 20), 0xFFFF0000u);
    EXPECT_TRUE(near(canvas->getPixel32(25, 20), 0xFFEF000F, 2)) << std::hex << canvas->getPixel32(25, 20);
}

TEST(RendererMasks, AMaskInsideTheMaskedClipAndOverACachedClip) {
    MaskScene s;
    auto clip = std::make_shared<Container>();
    s.root->addChild(clip);
    clip->addChild(filledRect(0, 0, 40, 40, 0xFF00FF00));
    auto inner = filledRect(0, 0, 10, 10, 0xFF000000);
    inner->setPosition(30, 30);
    clip->addChild(inner);
    // The mask is a child of the very clip it masks, so drawing the clip has to leave it out and
    // yet use its shape. Only (30, 30) to (40, 40) of the green remains, and the earlier masked
    // square can be seen elsewhere.
    clip->setMask(inner);
    // Caching is combined with the mask so that the path which paints a stored picture is held to
    // the same clipping as direct drawing.
    clip->setCacheAsBitmap(true);
    const auto canvas = rendered(*s.root, 50, 50);
    EXPECT_EQ(canvas->getPixel32(35, 35), 0xFF00FF00u);  // masked to the inner square, not drawn black
    EXPECT_EQ(canvas->getPixel32(25, 20), 0xFFFF0000u);  // the other masked square shows beneath
    EXPECT_EQ(canvas->getPixel32(12, 20), 0u);
}

TEST(RendererMasks, AMaskedClipWithAHiddenPartParkedFarAwayStillShowsAllOfItsVisibleParts) {
    // Masked clips are drawn only where their visible parts are; a hidden part must not count, and
    // a visible one nested under moves and scales must not be cut.
    auto root = std::make_shared<Container>();
    auto masked = std::make_shared<Container>();
    auto nest = std::make_shared<Container>();
    nest->addChild(filledRect(0, 0, 10, 10, 0xFF0000FF));
    nest->setPosition(20, 8);
    nest->setScale(2);  // covers (20, 8) to (40, 28)
    masked->addChild(nest);
    auto parked = filledRect(0, 0, 10, 10, 0xFFFF0000);
    // If this part counted, the area to draw would stretch some 3000 pixels upwards, far outside
    // the canvas.
    parked->setY(-3000);
    parked->setVisible(false);
    masked->addChild(parked);
    masked->setPosition(2, 4);
    root->addChild(masked);
    // The mask covers the whole canvas and so cuts nothing itself. Any part of the blue square
    // that goes missing was lost to the bounds worked out for the masked clip.
    auto cover = filledRect(0, 0, 50, 50, 0xFF000000);
    root->addChild(cover);
    masked->setMask(cover);
    const auto canvas = rendered(*root, 50, 50);
    // With the clip's own offset of (2, 4) the blue square covers (22, 12) to (42, 32). The first
    // four points are its corner pixels, where bounds one pixel too tight would show first. The
    // two checks after the loop look just outside its left and right edges.
    for (const auto& [x, y] : {std::pair{22, 12}, {41, 12}, {22, 31}, {41, 31}, {30, 20}})
        EXPECT_EQ(canvas->getPixel32(x, y), 0xFF0000FFu) << x << "," << y;
    EXPECT_EQ(canvas->getPixel32(21, 20), 0u);
    EXPECT_EQ(canvas->getPixel32(42, 20), 0u);
}

TEST(RendererMasks, AnObjectMaskedByItsOwnAncestorIsDrawnUnmasked) {
    auto root = std::make_shared<Container>();
    auto group = std::make_shared<Container>();
    auto square = filledRect(0, 0, 10, 10, 0xFF00FF00);
    root->addChild(group);
    group->addChild(square);
    // This makes a cycle: drawing the square needs the group as its mask, and drawing the group as
    // a mask reaches the square again. The renderer has to break it and not recurse without end.
    square->setMask(group);  // the group is a mask now, so nothing of it is drawn
    auto canvas = rendered(*root, 12, 12);
    EXPECT_EQ(canvas->getPixel32(5, 5), 0u);
    canvas = rendered(*group, 12, 12);  // drawn as a root: its child shows, unmasked
    EXPECT_EQ(canvas->getPixel32(5, 5), 0xFF00FF00u);
    square->setMask(nullptr);  // a mask destroyed with the object it masks inside it is not this test's concern
}

// A cached layer holding a square and a disc that don't overlap. The layer, not the renderer, owns
// the cache, and the canvas is a member so that tests can look at its pixels after a render.
struct CacheScene {
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    std::shared_ptr<Shape> piece = filledRect(0, 0, 10, 10, 0xFF2080FF);
    std::shared_ptr<BitmapData> canvas = std::make_shared<BitmapData>(64, 64);
    Matrix view = Matrix::identity();
    CacheScene() {
        root->addChild(layer);
        layer->addChild(piece);
        layer->addChild(filledCircle(30, 30, 8, 0xFFFFFFFF));
        layer->setCacheAsBitmap(true);
    }
    // Each call uses a new renderer, so any reuse counted here comes from the cache kept on the
    // layer. The result is the running total of redraws, or 0 while the layer has no cache.
    uint64_t render() {
        Renderer().render(*root, canvas->surface(), view);
        return layer->renderCache() ? layer->renderCache()->redraws : 0;
    }
};

TEST(RendererCache, ReusedWhileOnlyPositionAndAlphaChangeAndRedrawnOtherwise) {
    CacheScene s;
    struct Step {
        const char* name;
        std::function<void(CacheScene&)> change;
        uint64_t redraws;
    };
    // The steps act on one scene in turn, so the counts are totals and the order matters. Moving
    // by a fraction of a pixel or fading keeps the picture, while a change of content, scale,
    // rotation or tint makes a new one. A change of the view's scale counts too, though nothing in
    // the layer itself changed. The last step shows that fading stays free even on a tinted layer.
    const Step steps[] = {
        {"first render", [](CacheScene&) {}, 1},
        {"moved", [](CacheScene& c) { c.layer->setPosition(3.25, 7); }, 1},
        {"faded", [](CacheScene& c) { c.layer->setAlpha(0.5); }, 1},
        {"a child moved", [](CacheScene& c) { c.piece->setX(2); }, 2},
        {"a child redrawn", [](CacheScene& c) {
             c.piece->graphics().beginFill(0x000000);
             c.piece->graphics().drawRect(0, 0, 2, 2);
         }, 3},
        {"scaled", [](CacheScene& c) { c.layer->setScale(1.5); }, 4},
        {"turned", [](CacheScene& c) { c.layer->setRotation(10); }, 5},
        {"shown smaller", [](CacheScene& c) { c.view = Matrix::scaling(0.5, 0.5); }, 6},
        {"tinted", [](CacheScene& c) { c.layer->setColorTransform(tint(1, 0, 0, 0.5)); }, 7},
        {"faded again", [](CacheScene& c) { c.layer->setAlpha(0.25); }, 7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(s);
        EXPECT_EQ(s.render(), step.redraws);
        // This render also gives the layer a still frame between changes. Without it, successive
        // steps would look like a clip that changes every frame, which is drawn directly and would
        // not raise the count.
        EXPECT_EQ(s.render(), step.redraws);  // nothing changed: reused
    }
}

TEST(RendererCache, AClipThatChangesEveryFrameIsDrawnDirectlyUntilItHoldsStill) {
    CacheScene s;
    EXPECT_EQ(s.render(), 1u);
    for (int frame = 1; frame <= 4; ++frame) {
        // Turns of 7, 14, 21 and 28 degrees make every frame differ from the one before. Pixel (5,
        // 5) stays inside the turned square at each of these angles, so the opacity check below
        // holds throughout the loop.
        s.layer->setRotation(frame * 7);
        EXPECT_EQ(s.render(), 2u);  // the first change redraws; while it keeps changing it is drawn directly
        EXPECT_EQ(s.canvas->getPixel32(5, 5) >> 24, 0xFFu);  // and it still shows
    }
    // The rotation is still the last one set in the loop, so this is the first frame without a
    // change: it pays for one new picture, and the next frame reuses it.
    EXPECT_EQ(s.render(), 3u);  // held still: cached again
    EXPECT_EQ(s.render(), 3u);
}

TEST(RendererCache, CachedDrawingMatchesDirectDrawing) {
    for (const double turn : {0.0, 30.0}) {
        SCOPED_TRACE(turn);
        CacheScene s;
        // A whole-pixel position matters here. A cached picture is placed on whole pixels, so a
        // fractional position would shift it against the direct drawing and the edges would
        // differ.
        s.layer->setPosition(12, 5);
        s.layer->setRotation(turn);
        // The fade is applied to the cached picture as a whole but passed down to each child when
        // drawn directly. The two agree because the layer's children don't overlap.
        s.layer->setAlpha(0.6);
        s.render();
        const auto cached = std::make_shared<BitmapData>(64, 64);
        // The cached result has to be copied out first, since the second render draws into the
        // same canvas.
        cached->copyPixels(*s.canvas, {0, 0, 64, 64}, {0, 0});
        s.layer->setCacheAsBitmap(false);
        s.render();
        const drawtest::ImageDiff d = drawtest::compareImages(*cached, *s.canvas, 3);
        EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
    }
}

TEST(RendererCache, DrawnAtWholePixelsAndAtTheCacheScale) {
    CacheScene s;
    // The layer is placed at 10 instead of 10.4, so column 10 is fully covered and column 9 stays
    // empty.
    s.layer->setX(10.4);
    s.render();
    EXPECT_EQ(s.canvas->getPixel32(10, 3), 0xFF2080FFu);  // a crisp edge, not a 60% blend
    EXPECT_EQ(s.canvas->getPixel32(9, 3), 0u);

    // The cache's resolution is its own scale times the scale it is shown at, here 2 * 0.5 = 1
    // pixel per unit. Ignoring the cache scale would give about 19 pixels and ignoring the view
    // about 76, both well outside the tolerance of 6 around 38.
    s.layer->setCacheAsBitmap(true, 2);
    s.view = Matrix::scaling(0.5, 0.5);
    s.render();
    const int cacheWidth = cairo_image_surface_get_width(s.layer->renderCache()->surface);
    // The layer spans 38 units, shown at half size, cached at twice that: about 38 pixels.
    EXPECT_NEAR(cacheWidth, 38, 6);
}

TEST(RendererBackdrop, ABackdropLooksAsBlackPaintedFirstWhetherACachedSkyCoversTheFrameOrNot) {
    // A sky that covers the whole frame opaquely is copied in and the backdrop left out; any other
    // first picture gets the backdrop under it. Each frame is compared with black painted first
    // and the same scene drawn over it, by a renderer of its own, frame after frame.
    struct Case {
        const char* name;
        std::function<void(Container&)> build;
        Matrix view;
    };
    // Every sky is cached, since only a cached picture can be copied in whole in place of the
    // backdrop. The cases then differ in what should allow or forbid that shortcut.
    const auto sky = [](uint32_t argb, double x, double y, double w, double h) {
        auto s = filledRect(x, y, w, h, argb);
        s->setCacheAsBitmap(true);
        return s;
    };
    // Only a sky that is opaque, unfaded and covers every pixel may replace the backdrop. The
    // second case covers x = 3 to 33 and y = 2 to 27, leaving a border the backdrop must fill. The
    // view of 1.013 stretches 40 x 30 to 40.52 x 30.39, so the picture's edges no longer fall on
    // whole pixels.
    const Case cases[] = {
        {"an opaque sky over the frame, a shape on it",
         [&](Container& root) {
             root.addChild(sky(0xFF87B8E0, 0, 0, 40, 30));
             root.addChild(filledCircle(20, 15, 6, 0xFF203018));
         },
         Matrix::identity()},
        {"an opaque sky short of the frame's edge",
         [&](Container& root) { root.addChild(sky(0xFF87B8E0, 3, 2, 30, 25)); }, Matrix::identity()},
        {"an opaque sky scaled unevenly onto the frame",
         [&](Container& root) { root.addChild(sky(0xFF87B8E0, 0, 0, 40, 30)); }, Matrix::scaling(1.013, 1.013)},
        {"a translucent sky", [&](Container& root) { root.addChild(sky(0x8087B8E0, 0, 0, 40, 30)); },
         Matrix::identity()},
        {"a faded opaque sky",
         [&](Container& root) {
             auto s = sky(0xFF87B8E0, 0, 0, 40, 30);
             // The cached pixels themselves remain opaque, so looking at them alone is not enough:
             // the fade lets the backdrop through and it must be there.
             s->setAlpha(0.5);
             root.addChild(s);
         },
         Matrix::identity()},
        {"a shape drawn first, an opaque cached card over part of it",
         [&](Container& root) {
             root.addChild(filledRect(2, 2, 30, 20, 0xFFC03030));
             // The card is opaque and cached but not the first thing drawn. Treating it as the sky
             // would lose the red shape or the backdrop around it.
             root.addChild(sky(0xFF204080, 10, 8, 20, 16));
         },
         Matrix::identity()},
        {"a masked picture first",
         [&](Container& root) {
             auto masked = filledRect(0, 0, 40, 30, 0xFF30A030);
             auto mask = filledCircle(20, 15, 10, 0xFF000000);
             root.addChild(mask);
             masked->setMask(mask);
             // The masked square would fill the frame, but only a disc of it shows, so the
             // backdrop has to be laid outside the disc.
             root.addChild(masked);
         },
         Matrix::identity()},
        {"nothing at all", [](Container&) {}, Matrix::identity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<Container>();
        c.build(*root);
        // Both renderers live through all three frames, so that anything they keep from one frame
        // to the next is tested as well as a first render.
        Renderer withBackdrop, paintedFirst;
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            BitmapData a(40, 30), b(40, 30);
            cairo_t* cr = cairo_create(a.surface());
            RenderOptions options;
            // The backdrop is given as plain RGB, yet it is laid opaque: the last check of the
            // loop finds alpha 0xFF even when the scene is empty.
            options.backdrop = 0x000000;
            withBackdrop.render(*root, cr, c.view, options);
            cairo_destroy(cr);
            b.fillRect({0, 0, 40, 30}, 0xFF000000);
            // The final false keeps the black painted just above. Clearing the surface first would
            // remove the very thing this picture is compared for.
            paintedFirst.render(*root, b.surface(), c.view, false);
            const drawtest::ImageDiff d = drawtest::compareImages(a, b, 0);
            EXPECT_EQ(d.differing, 0) << "worst channel difference " << d.worst;
            EXPECT_EQ(a.getPixel32(39, 29) >> 24, 0xFFu);  // every pixel of the frame is laid
        }
    }
}

TEST(RendererStrokes, NonScalingStrokesKeepTheirWidthInDesignUnits) {
    struct Case {
        bool scales;
        double width;
        double clipScale;
        double viewScale;
        int expectedPixels;
    };
    // A scaling stroke is multiplied by both the clip and the view: 4 * 5 * 0.5 = 10. A
    // non-scaling one ignores the clip but still follows the view: 4 * 0.5 = 2.
    const Case cases[] = {
        {true, 4, 5, 1, 20}, {false, 4, 5, 1, 4}, {false, 4, 5, 0.5, 2}, {true, 4, 5, 0.5, 10},
        {true, 0, 5, 1, 1},  // a hairline is one pixel whatever the scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scales " << c.scales << " clip x" << c.clipScale << " view x" << c.viewScale);
        auto root = std::make_shared<Container>();
        auto line = std::make_shared<Shape>();
        line->setScale(c.clipScale);
        // Dividing by the view's scale cancels it: at 0.5 the line sits at y = 81, which lands on
        // 40.5 on the canvas.
        line->setPosition(0, 40.5 / c.viewScale);  // centred on a pixel centre, so odd widths stay crisp
        line->graphics().lineStyle(c.width, 0x000000, 1, c.scales, Stroke::Cap::Butt);
        line->graphics().moveTo(0, 0);
        line->graphics().lineTo(10, 0);
        root->addChild(line);
        const auto canvas = rendered(*root, 60, 80, Matrix::scaling(c.viewScale, c.viewScale));
        int covered = 0;
        // Counts the rows of column 5 that are at least about half covered. An even width centred
        // on 40.5 leaves half-covered rows at both ends: 4 pixels run from 38.5 to 42.5, so rows
        // 38 and 42 may fall either way. The tolerance of 1 below absorbs that.
        for (int y = 0; y < 80; ++y) covered += (canvas->getPixel32(5, y) >> 24) >= 0x80 ? 1 : 0;
        EXPECT_NEAR(covered, c.expectedPixels, 1);
    }
}

TEST(RendererIdle, AFrameIsKnownToShowTheSceneUntilSomethingInItChanges) {
    auto root = std::make_shared<Container>();
    auto piece = filledRect(0, 0, 4, 4, 0xFF2080FF);
    auto pixels = std::make_shared<BitmapData>(2, 2, 0xFFFF0000);
    auto image = std::make_shared<Bitmap>(pixels);
    image->setPosition(6, 0);
    root->addChild(piece);
    root->addChild(image);
    BitmapData frame(12, 6), other(12, 6);
    Renderer renderer;
    const Matrix view = Matrix::identity();
    EXPECT_FALSE(renderer.showsAlready(*root, frame.surface(), view));  // nothing drawn yet
    struct Step {
        const char* name;
        std::function<void()> change;
        bool stillShown;
    };
    // The pixel change goes through the shared BitmapData and calls nothing on the scene, so the
    // renderer must notice changes in an image's pixels as well as in the tree.
    const Step steps[] = {
        {"nothing", [] {}, true},
        {"a child moved", [&] { piece->setX(1); }, false},
        {"an image's pixels changed", [&] { pixels->setPixel32(0, 0, 0xFF00FF00); }, false},
        {"a child hidden", [&] { image->setVisible(false); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Rendering before each change makes the frame current again, so each answer depends on
        // that one step alone and not on those before it.
        renderer.render(*root, frame.surface(), view);
        step.change();
        EXPECT_EQ(renderer.showsAlready(*root, frame.surface(), view), step.stillShown);
    }
    // Three questions about one render. The other surface has the same size, so it must be told
    // apart by identity, and the last question shows that asking about a different surface or view
    // does not disturb what is known of this frame.
    renderer.render(*root, frame.surface(), view);
    EXPECT_FALSE(renderer.showsAlready(*root, other.surface(), view));  // another picture
    EXPECT_FALSE(renderer.showsAlready(*root, frame.surface(), Matrix::scaling(2, 2)));  // shown larger
    EXPECT_TRUE(renderer.showsAlready(*root, frame.surface(), view));
}

TEST(RendererImage, ASmallSceneMatchesItsStoredReference) {
    auto root = std::make_shared<Container>();
    auto backdrop = std::make_shared<Shape>();
    backdrop->graphics().beginRadialGradientFill({{0, 0xFFFFE080}, {1, 0xFF204060}}, {32, 24}, 40, {24, 16});
    backdrop->graphics().drawRect(0, 0, 64, 48);
    backdrop->graphics().endFill();
    root->addChild(backdrop);

    auto layer = std::make_shared<Container>();
    layer->setPosition(8, 6);
    // One scene brings together the paths tested apart above: a radial gradient, a cached layer, a
    // turned and tinted bitmap, and a mask.
    layer->setCacheAsBitmap(true);
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0x30A050);
    ring->graphics().drawCircle(14, 14, 12);
    ring->graphics().drawCircle(14, 14, 6);  // even-odd: a hole
    ring->graphics().endFill();
    // The fill is ended before the curve is drawn, so the curve is stroked only.
    ring->graphics().lineStyle(1.5, 0x102010, 1, true, Stroke::Cap::Square);
    ring->graphics().moveTo(0, 30);
    ring->graphics().curveTo(14, 20, 28, 30);
    layer->addChild(ring);
    root->addChild(layer);

    auto pixels = std::make_shared<BitmapData>(4, 4, 0xFFFFFFFF);
    pixels->fillRect({0, 0, 2, 2}, 0xFFE02020);
    pixels->fillRect({2, 2, 2, 2}, 0x802020E0);
    auto bitmap = std::make_shared<Bitmap>(pixels, false);
    bitmap->setPosition(40, 4);
    bitmap->setScale(4);
    bitmap->setRotation(15);
    // The tint pushes one channel past its end and scales another: white's green becomes 255 + 20,
    // held at 255, while its blue is halved to about 128.
    bitmap->setColorTransform(tint(1, 1, 0.5, 0.9, 0, 20));
    root->addChild(bitmap);

    auto badge = filledRect(0, 0, 20, 20, 0xFFFFFFFF);
    badge->setPosition(38, 26);
    // The window is centred on the badge, which spans (38, 26) to (58, 46), and its radius of 9
    // leaves a margin of one pixel. What shows is therefore a white disc, with none of the badge's
    // straight edges and none of the window's black.
    auto window = filledCircle(48, 36, 9, 0xFF000000);
    root->addChild(badge);
    root->addChild(window);
    badge->setMask(window);

    const auto canvas = rendered(*root, 64, 48);
    const std::string reference = std::string(NF_TEST_DATA) + "/draw/small_scene.png";
    // In this mode the test stores what it has just drawn and returns without comparing, so such a
    // run says nothing about whether the drawing is right.
    if (drawtest::writingReferences()) {
        ASSERT_TRUE(writePng(canvas->surface(), reference.c_str()));
        return;
    }
    const auto stored = BitmapData::loadPng(reference);
    ASSERT_TRUE(stored) << "no reference image: run with NF_WRITE_REFERENCES=1 to make one";
    const drawtest::ImageDiff d = drawtest::compareImages(*canvas, *stored, 8);
    // Sizes are checked first and end the test on a mismatch, since a count of differing pixels
    // means little between pictures of different sizes.
    ASSERT_TRUE(d.sizesMatch);
    // Integer division makes the limit 3072 / 100 = 30 pixels, about one in a hundred, that may
    // differ by more than the tolerance of 8.
    EXPECT_LE(d.differing, 64 * 48 / 100) << "worst channel difference " << d.worst;
}

}  // namespace
}  // namespace rt
