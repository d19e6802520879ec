#pragma once
// Small scenes for the drawing tests: solid shapes drawn through the code drawing layer, and a
// canvas to render onto and read back in straight 0xAARRGGBB.

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "runtime/draw/bitmap.h"
#include "runtime/draw/renderer.h"
#include "runtime/draw/shape.h"

namespace rt::drawtest {

inline std::shared_ptr<Shape> filledRect(double x, double y, double w, double h, uint32_t argb) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(argb & 0xFFFFFF, (argb >> 24) / 255.0);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

inline std::shared_ptr<Shape> filledCircle(double x, double y, double r, uint32_t argb) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(argb & 0xFFFFFF, (argb >> 24) / 255.0);
    s->graphics().drawCircle(x, y, r);
    s->graphics().endFill();
    return s;
}

// Renders `root` onto a fresh transparent canvas.
inline std::shared_ptr<BitmapData> rendered(const DisplayObject& root, int w, int h,
                                            const Matrix& m = Matrix::identity()) {
    auto canvas = std::make_shared<BitmapData>(w, h);
    Renderer().render(root, canvas->surface(), m);
    return canvas;
}

// Draws the scene on a new canvas: through the renderer kept from frame to frame (its caches), or
// uncached by a fresh one.
inline std::shared_ptr<BitmapData> drawOn(int width, int height, Renderer& kept, const DisplayObject& root,
                                          const Matrix& view, bool useCaches) {
    auto canvas = std::make_shared<BitmapData>(width, height);
    cairo_t* cr = cairo_create(canvas->surface());
    RenderOptions options;
    options.useCaches = useCaches;
    Renderer fresh;
    (useCaches ? kept : fresh).render(root, cr, view, options);
    cairo_destroy(cr);
    return canvas;
}

// Channels of two straight colours each within `tolerance`.
inline bool near(uint32_t a, uint32_t b, int tolerance = 2) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

}  // namespace rt::drawtest
