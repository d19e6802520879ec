// Bitmap caches for cacheAsBitmap objects.
//
// A cache holds the object drawn in device orientation at its shown scale times its cache scale,
// so that while only its position changes it is painted as a plain copy at a whole-pixel offset
// (a cheap blit; fractional offsets and scaled copies need bilinear filtering, which costs several
// times more). The pixels are drawn again when the object's revision, its shown scale or turn, or
// the colour baked into them changes. An object whose key changes on two renders running (a clip
// that turns or grows every frame) is drawn directly instead: redrawing a cache every frame costs
// more than drawing without one. Once it holds still for a frame the cache is drawn again.

#include <cmath>
#include <memory>

#include "runtime/draw/render_cache.h"
#include "runtime/draw/render_pass.h"

namespace rt {

namespace {

using Cache = DisplayObject::RenderCache;

constexpr double kMaxPixels = 4096.0 * 4096.0;  // beyond this a cache costs more memory than it saves
constexpr int kMaxSide = 16384;
constexpr double kPad = 2;  // antialiased edges, and strokes wider on screen than in the bounds

bool isTranslation(const Matrix& m) {
    constexpr double eps = 1e-9;
    return std::abs(m.a - 1) < eps && std::abs(m.b) < eps && std::abs(m.c) < eps && std::abs(m.d - 1) < eps;
}

// Draws the object's subtree into fresh cache pixels; false when it is too large to cache.
bool redraw(const RenderPass& pass, const DisplayObject& o, Cache& cache, const Cache::Key& key, double scale) {
    const Matrix linear{key.a, key.b, key.c, key.d, 0, 0};
    const Rect local = o.bounds(nullptr);
    const Rect px = linear.applyToRect(local);
    const double x0 = std::floor(px.x - kPad), y0 = std::floor(px.y - kPad);
    const double w = std::ceil(px.right() + kPad) - x0, h = std::ceil(px.bottom() + kPad) - y0;
    if (!local.isEmpty() && (!(w * h <= kMaxPixels) || w > kMaxSide || h > kMaxSide)) return false;
    cache.drawnFor = key;
    ++cache.redraws;
    if (local.isEmpty()) {
        if (cache.surface) cairo_surface_destroy(cache.surface);
        cache.surface = nullptr;
        return true;
    }
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    if (cache.surface && (cairo_image_surface_get_width(cache.surface) != iw ||
                          cairo_image_surface_get_height(cache.surface) != ih)) {
        cairo_surface_destroy(cache.surface);
        cache.surface = nullptr;
    }
    const bool reused = cache.surface != nullptr;
    if (!reused) cache.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
    cache.toPixels = linear.then(Matrix::translation(-x0, -y0));

    cairo_t* cr = cairo_create(cache.surface);
    if (reused) {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    RenderPass inner = pass;
    inner.cr = cr;
    inner.clip = {0, 0, w, h};
    inner.strokeScale = pass.strokeScale * scale;
    inner.globalToDevice = o.concatenatedMatrix().inverted().then(cache.toPixels);
    inner.drawDirect(o, cache.toPixels, key.color);
    cairo_destroy(cr);
    cairo_surface_flush(cache.surface);
    return true;
}

void paint(const RenderPass& pass, const Cache& cache, const Matrix& toDevice, double alpha) {
    const Matrix pixelsToDevice = cache.toPixels.inverted().then(toDevice);
    const double w = cairo_image_surface_get_width(cache.surface), h = cairo_image_surface_get_height(cache.surface);
    const Rect area = pixelsToDevice.applyToRect({0, 0, w, h});
    if (area.x > pass.clip.right() || area.right() < pass.clip.x || area.y > pass.clip.bottom() ||
        area.bottom() < pass.clip.y)
        return;
    cairo_t* cr = pass.cr;
    if (isTranslation(pixelsToDevice)) {
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, cache.surface, std::round(pixelsToDevice.tx), std::round(pixelsToDevice.ty));
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    } else {
        const cairo_matrix_t cm{pixelsToDevice.a, pixelsToDevice.b, pixelsToDevice.c,
                                pixelsToDevice.d, pixelsToDevice.tx, pixelsToDevice.ty};
        cairo_set_matrix(cr, &cm);
        cairo_set_source_surface(cr, cache.surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    }
    alpha >= 1 ? cairo_paint(cr) : cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

bool drawFromCache(const RenderPass& pass, const DisplayObject& o, const Matrix& toDevice,
                   const ColorTransform& color) {
    // Alpha is applied while painting, so that fades reuse the pixels; other colour changes are
    // baked in. An alpha offset comes after the multiplier, so then alpha is baked in too.
    Cache::Key key;
    key.color = color;
    double alpha = 1;
    if (color.alphaOffset == 0) {
        alpha = color.alphaMultiplier;
        key.color.alphaMultiplier = 1;
    }
    const double scale = o.cacheScale() > 0 ? o.cacheScale() : 1;
    key.revision = o.revision();
    key.a = toDevice.a * scale;
    key.b = toDevice.b * scale;
    key.c = toDevice.c * scale;
    key.d = toDevice.d * scale;

    Cache* cache = o.renderCache();
    if (!cache) {
        // The cache is the renderer's bookkeeping, not part of the object's observable state.
        const_cast<DisplayObject&>(o).setRenderCache(std::make_unique<Cache>());
        cache = o.renderCache();
        cache->lastSeen = key;  // first seen now, not changed
    }
    const bool changing = !(cache->lastSeen == key);
    const bool keepsChanging = changing && cache->changedLastTime;
    cache->changedLastTime = changing;
    cache->lastSeen = key;
    const bool stale = cache->redraws == 0 || !(cache->drawnFor == key);
    if (stale && (keepsChanging || !redraw(pass, o, *cache, key, scale))) return false;
    if (cache->surface) paint(pass, *cache, toDevice, alpha);
    return true;
}

}  // namespace rt
