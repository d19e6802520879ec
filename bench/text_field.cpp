// Drawing a text field from its cached layout (the per-frame cost of a shown label) against
// laying it out again (the cost of a change of text).

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>

#include "runtime/draw/draw_context.h"
#include "runtime/text/text_field.h"

namespace {

// Times TextField::drawContent on an off-screen surface, with the text left alone or changed
// before each draw. Target supplies the surface and a matching DrawContext, makeField a formatted
// field, and drawCached is the loop shared by the Latin and Arabic cases.
constexpr int kWidth = 800;
constexpr int kHeight = 200;

struct Target {
    // Members initialise in this order, and cr needs surface, so surface must stay first.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    rt::DrawContext dc;

    explicit Target(double scale) {
        cairo_scale(cr, scale, scale);
        dc.cr = cr;
        // Repeats the scale already set on cr; the two must agree. The clip below is the whole
        // surface in pixels, whatever the scale.
        dc.toDevice = rt::Matrix::scaling(scale, scale);
        dc.clip = {0, 0, kWidth, kHeight};
    }
    ~Target() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

std::shared_ptr<rt::TextField> makeField(const char* font, const std::string& text) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.font = font;
    format.size = 24;
    format.color = 0xFF184395;
    field->setFormat(format);
    field->setWidth(700);
    field->setText(text);
    return field;
}

const char* const kLatin = "Hole 7 of 18 - par 3 - best score: 12 ok";  // 40 characters
const char* const kArabic = "ضع الكرة في الحفرة بأقل عدد من الضربات ي";  // 40 characters

void drawCached(benchmark::State& state, const char* font, const char* text) {
    // The benchmark's argument is the drawing scale, 1 or 3.
    Target target(static_cast<double>(state.range(0)));
    const auto field = makeField(font, text);
    field->drawContent(target.dc);  // lays out once
    for (auto _ : state) {
        field->drawContent(target.dc);
        benchmark::DoNotOptimize(target.surface);
    }
}

void BM_DrawCachedLatin(benchmark::State& state) { drawCached(state, "Abel Regular", kLatin); }
void BM_DrawCachedArabic(benchmark::State& state) { drawCached(state, "Arial Unicode MS Regular", kArabic); }

void BM_RelayoutAndDraw(benchmark::State& state) {
    Target target(1);
    const auto field = makeField("Abel Regular", kLatin);
    // Index 5 is the hole number, so the second text reads "Hole 8 of 18" and has the same length
    // as the first.
    const std::string texts[2] = {kLatin, std::string(kLatin).replace(5, 1, "8")};
    int i = 0;
    for (auto _ : state) {
        // The index flips before use, so the first pass sets the "8" text over the field's initial
        // "7", and every later pass changes the text too.
        field->setText(texts[i ^= 1]);
        field->drawContent(target.dc);
        benchmark::DoNotOptimize(target.surface);
    }
}

}  // namespace

BENCHMARK(BM_DrawCachedLatin)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawCachedArabic)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelayoutAndDraw)->Unit(benchmark::kMicrosecond);
