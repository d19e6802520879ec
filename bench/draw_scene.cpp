// A frame of a stand-in scene the size of a busy course screen: a cached backdrop, cached sprites
// that move every frame, small vector shapes drawn directly, bitmaps, text fields and a drawing
// layer redrawn every frame. Measured at half and at full design size.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/draw/bitmap.h"
#include "runtime/draw/renderer.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/container.h"
#include "runtime/text/text_field.h"

namespace {

// Times the drawing of one fixed display tree in two ways: as whole frames scaled onto an image
// surface, and as a single pixel read from one point. Scene's constructor builds the tree in
// design units from seeded random numbers; after that step() moves the sprite containers and
// redraws the aim shape. BM_DrawScene renders once untimed, then times step() and render()
// together at each width. BM_SampleOnePixel does not call step(), so there the sampled point moves
// over a still scene.
constexpr double kDesignWidth = 2436;
constexpr double kDesignHeight = 1125;

// A lumpy closed blob of cubic curves, like hand-drawn art.
std::shared_ptr<rt::Shape> blob(std::mt19937& rng, double radius, uint32_t rgb, bool outline) {
    std::uniform_real_distribution<double> wobble(0.75, 1.25);
    auto s = std::make_shared<rt::Shape>();
    rt::Graphics& g = s->graphics();
    if (outline) g.lineStyle(radius * 0.08, 0x202020);
    g.beginFill(rgb);
    constexpr int kLobes = 6;
    std::vector<rt::Point> pts;
    // Each point sits 60 degrees on from the last, at 0.75 to 1.25 times the radius: for radius
    // 120, between 90 and 150 units out.
    for (int i = 0; i < kLobes; ++i) {
        const double a = 2 * M_PI * i / kLobes, r = radius * wobble(rng);
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    g.moveTo(pts[0].x, pts[0].y);
    for (int i = 0; i < kLobes; ++i) {
        const rt::Point& p = pts[i];
        const rt::Point& q = pts[(i + 1) % kLobes];
        // Both control points are pushed outwards by 0.3 of their end point's vector and sideways
        // by 0.3 towards the other end: p = (100, 0) gives (130, 30). The curve leaves p outwards
        // and comes inwards to q, so each side bulges and the points stay as creases. The wrapped
        // index of q ends the last curve at pts[0].
        g.cubicCurveTo(p.x * 1.3 - p.y * 0.3, p.y * 1.3 + p.x * 0.3, q.x * 1.3 + q.y * 0.3, q.y * 1.3 - q.x * 0.3,
                       q.x, q.y);
    }
    g.endFill();
    return s;
}

std::shared_ptr<rt::BitmapData> icon(int size, uint32_t argb) {
    auto b = std::make_shared<rt::BitmapData>(size, size);
    b->fillRect({size * 0.1, size * 0.1, size * 0.8, size * 0.8}, argb);
    // The white middle must come second, or the larger square would cover it: at size 64 they span
    // 19.2 to 44.8 and 6.4 to 57.6.
    b->fillRect({size * 0.3, size * 0.3, size * 0.4, size * 0.4}, 0xFFFFFFFF);
    return b;
}

struct Scene {
    std::shared_ptr<rt::Container> root = std::make_shared<rt::Container>();
    std::vector<std::shared_ptr<rt::DisplayObject>> sprites;
    std::shared_ptr<rt::Shape> aim = std::make_shared<rt::Shape>();
    int frame = 0;

    Scene() {
        // The fixed seed gives both benchmarks, and both widths, the same scene. All draws come
        // from this one sequence, so an extra draw anywhere shifts everything built after it.
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> x(0, kDesignWidth), y(0, kDesignHeight);
        std::uniform_int_distribution<uint32_t> colour(0, 0xFFFFFF);

        auto backdrop = std::make_shared<rt::Container>();
        auto sky = std::make_shared<rt::Shape>();
        sky->graphics().beginLinearGradientFill({{0, 0xFF87B8E0}, {1, 0xFF3A6E3A}}, {0, 0}, {0, kDesignHeight});
        sky->graphics().drawRect(0, 0, kDesignWidth, kDesignHeight);
        sky->graphics().endFill();
        backdrop->addChild(sky);
        for (int i = 0; i < 30; ++i) {
            auto b = blob(rng, 120, colour(rng), true);
            b->setPosition(x(rng), y(rng));
            backdrop->addChild(b);
        }
        // step() leaves the backdrop and its 31 shapes alone, so one cached image can serve every
        // frame.
        backdrop->setCacheAsBitmap(true);
        root->addChild(backdrop);

        for (int i = 0; i < 120; ++i) {  // cached sprites: a body and a shadow
            auto sprite = std::make_shared<rt::Container>();
            auto shadow = blob(rng, 60, 0x000000, false);
            shadow->setAlpha(0.3);
            shadow->setPosition(8, 10);
            sprite->addChild(shadow);
            sprite->addChild(blob(rng, 60, colour(rng), true));
            sprite->setPosition(x(rng), y(rng));
            // Only the container's position changes later, not the two blobs inside it, so the
            // cached image stays valid while the sprite moves.
            sprite->setCacheAsBitmap(true);
            root->addChild(sprite);
            sprites.push_back(sprite);
        }
        for (int i = 0; i < 100; ++i) {  // small shapes drawn directly: dots and markers
            auto dot = std::make_shared<rt::Shape>();
            dot->graphics().beginFill(colour(rng), 0.8);
            dot->graphics().drawCircle(0, 0, 10);
            dot->graphics().endFill();
            dot->setPosition(x(rng), y(rng));
            root->addChild(dot);
        }
        for (int i = 0; i < 60; ++i) {  // bitmaps, a third of them scaled
            auto bitmap = std::make_shared<rt::Bitmap>(icon(64, 0xFF000000 | colour(rng)));
            // Whole coordinates put the unscaled icons on whole pixels at full size; at half size
            // an odd one, such as 101, falls at 50.5.
            bitmap->setPosition(std::round(x(rng)), std::round(y(rng)));
            if (i % 3 == 0) bitmap->setScale(1.5);
            root->addChild(bitmap);
        }
        for (int i = 0; i < 20; ++i) {
            auto field = std::make_shared<rt::TextField>();
            rt::TextFormat format;
            format.font = i % 2 ? "Teko Light" : "Abel Regular";
            format.size = 36;
            format.color = 0xFF102040;
            field->setFormat(format);
            field->setWidth(400);
            field->setHeight(50);
            field->setText("Hole " + std::to_string(i + 1) + "  par 3  best 2");
            field->setPosition(x(rng), y(rng));
            root->addChild(field);
        }
        root->addChild(aim);
    }

    // What changes between frames: the sprites drift and the aim line is drawn anew.
    void step() {
        ++frame;
        for (size_t i = 0; i < sprites.size(); ++i) {
            auto& s = *sprites[i];
            // The sideways speed swings through a full cycle in about 63 frames (2 pi / 0.1), each
            // sprite one radian ahead of the one before, while y grows by 0.4 a frame.
            s.setPosition(s.x() + 0.7 * std::sin(frame * 0.1 + i), s.y() + 0.4);
        }
        rt::Graphics& g = aim->graphics();
        // Without the clear, each frame's dashes would be added to those of all earlier frames.
        g.clear();
        g.lineStyle(4, 0xFFFFFF, 0.8, false, rt::Stroke::Cap::Square);
        for (int i = 0; i < 20; ++i) {
            // Dashes are 15 units long and start 30 apart, from x = 1200 to 1785. The phase
            // advances by 1 per dash and by 0.5 within it, matching that half pitch, so all twenty
            // lie along one travelling wave.
            g.moveTo(1200 + i * 30, 600 + 10 * std::sin(frame * 0.2 + i));
            g.lineTo(1215 + i * 30, 600 + 10 * std::sin(frame * 0.2 + i + 0.5));
        }
    }
};

void BM_DrawScene(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    // Width 1218 gives scale 0.5 and a height of 562.5, rounded to 563 rows.
    const double scale = width / kDesignWidth;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width,
                                                         static_cast<int>(std::round(kDesignHeight * scale)));
    Scene scene;
    rt::Renderer renderer;
    renderer.render(*scene.root, target, rt::Matrix::scaling(scale, scale));  // caches are made once
    for (auto _ : state) {
        scene.step();
        renderer.render(*scene.root, target, rt::Matrix::scaling(scale, scale));
    }
    cairo_surface_destroy(target);
}
BENCHMARK(BM_DrawScene)->Arg(1218)->Arg(2436)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The colour under the ball: the scene drawn into a one-pixel image under a point.
void BM_SampleOnePixel(benchmark::State& state) {
    Scene scene;
    rt::BitmapData sample(1, 1);
    double x = 100;
    for (auto _ : state) {
        // Moves 7 units a pass along the row y = 500, from 107 up to 2305, the first value past
        // 2300, then starts again at 100.
        x = x > 2300 ? 100 : x + 7;
        // The shift brings scene point (x, 500) to the image's only pixel, (0, 0).
        sample.draw(*scene.root, rt::Matrix::translation(-x, -500));
        benchmark::DoNotOptimize(sample.getPixel32(0, 0));
    }
}
BENCHMARK(BM_SampleOnePixel)->Unit(benchmark::kMicrosecond);

}  // namespace
