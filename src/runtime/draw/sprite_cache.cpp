#include "runtime/draw/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "runtime/draw/bitmap.h"
#include "runtime/draw/vector_painter.h"

namespace rt {

namespace {

constexpr double kMaxPicturePixels = 192.0 * 192.0;  // larger art is drawn from its curves
constexpr size_t kMaxEntries = 4096;
// Baked colours are rounded to these steps: at most two and a half channel steps off.
constexpr double kMultiplierStep = 1.0 / 64, kOffsetStep = 1;
constexpr double kPad = 2;  // antialiased edges
constexpr double kStepsPerOctave = 4;

bool keepsScreenWidth(const VectorShape& art) {
    return std::any_of(art.paths.begin(), art.paths.end(),
                       [](const ShapePath& p) { return p.stroke && (!p.stroke->scales || p.stroke->width <= 0); });
}

size_t mix(size_t seed, double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return seed ^ (std::hash<uint64_t>{}(bits) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

size_t SpriteCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>{}(k.art) ^ std::hash<int>{}(k.step);
    const ColorTransform& c = k.color;
    for (const double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                           c.greenOffset, c.blueOffset, c.alphaOffset})
        h = mix(h, v);
    return h;
}

SpriteCache::~SpriteCache() {
    for (auto& [key, entry] : entries_)
        if (entry.surface) cairo_surface_destroy(entry.surface);
}

void SpriteCache::forgetOldest() {
    std::vector<uint64_t> uses;
    uses.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) uses.push_back(entry.lastUse);
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2), uses.end());
    const uint64_t median = uses[uses.size() / 2];
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUse <= median) {
            if (it->second.surface) cairo_surface_destroy(it->second.surface);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

SpriteCache::Entry& SpriteCache::entryFor(const Key& key, const std::shared_ptr<const VectorShape>& art) {
    Entry& e = entries_[key];
    if (e.art.lock() != art) {  // new, or another symbol now lives where a freed one was
        if (e.surface) cairo_surface_destroy(e.surface);
        e = Entry{};
        e.art = art;
    }
    e.lastUse = ++uses_;
    return e;
}

void SpriteCache::drawPicture(Entry& e, const VectorShape& art, const Rect& artBounds, double scale,
                              const ColorTransform& color, bool smoothing) {
    e.x0 = std::floor(artBounds.x * scale - kPad);
    e.y0 = std::floor(artBounds.y * scale - kPad);
    const int w = static_cast<int>(std::ceil(artBounds.right() * scale + kPad) - e.x0);
    const int h = static_cast<int>(std::ceil(artBounds.bottom() * scale + kPad) - e.y0);
    e.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h));
    cairo_t* cr = cairo_create(e.surface);
    DrawContext inner;
    inner.cr = cr;
    inner.color = color;
    inner.toDevice = Matrix::scaling(scale, scale).then(Matrix::translation(-e.x0, -e.y0));
    inner.smoothing = smoothing;
    inner.clip = {0, 0, static_cast<double>(w), static_cast<double>(h)};
    const cairo_matrix_t cm{inner.toDevice.a, 0, 0, inner.toDevice.d, inner.toDevice.tx, inner.toDevice.ty};
    cairo_set_matrix(cr, &cm);
    paintVectorShape(art, inner);
    cairo_destroy(cr);
    cairo_surface_flush(e.surface);
}

bool SpriteCache::paint(const std::shared_ptr<const VectorShape>& art, const Rect& artBounds, const DrawContext& dc) {
    const Matrix& m = dc.toDevice;
    const double shown = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    if (!(shown > 0) || !std::isfinite(shown) || artBounds.isEmpty()) return false;
    const int step = static_cast<int>(std::ceil(std::log2(shown) * kStepsPerOctave - 1e-9));
    const double scale = std::exp2(step / kStepsPerOctave);
    if ((artBounds.width * scale + 2 * kPad) * (artBounds.height * scale + 2 * kPad) > kMaxPicturePixels) return false;

    Key key{art.get(), step, dc.color};
    const double alpha = paintAlpha(key.color);
    if (alpha <= 0) return true;
    // Tints vary smoothly (a random amount for each particle, a colour that cycles): looks within
    // a few steps of a channel share one picture.
    const auto snap = [](double& v, double step) { v = std::round(v / step) * step; };
    for (double* m : {&key.color.redMultiplier, &key.color.greenMultiplier, &key.color.blueMultiplier,
                      &key.color.alphaMultiplier})
        snap(*m, kMultiplierStep);
    for (double* o : {&key.color.redOffset, &key.color.greenOffset, &key.color.blueOffset, &key.color.alphaOffset})
        snap(*o, kOffsetStep);
    if (!mayShow(dc, artBounds, kPad)) return true;

    Entry* found = &entryFor(key, art);
    if (!found->surface) {
        // Art already pictured in another look is worth a picture at once.
        int& asked = asked_[art.get()];
        if (++asked < 2 || keepsScreenWidth(*art)) {
            if (entries_.size() > kMaxEntries) forgetOldest();
            return false;
        }
        if (key.color.isIdentity() || key.color.alphaOffset != 0) {
            drawPicture(*found, *art, artBounds, scale, key.color, dc.smoothing);
        } else {
            // A tint (particles have a new one every frame) is made from the picture in plain
            // colours pixel by pixel, which costs far less than drawing the curves again. The
            // colours it turns are those the curves would draw, mixed where they meet.
            Entry& plain = entryFor({art.get(), step, {}}, art);
            if (!plain.surface) drawPicture(plain, *art, artBounds, scale, {}, dc.smoothing);
            found->x0 = plain.x0;
            found->y0 = plain.y0;
            found->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(plain.surface),
                                                        cairo_image_surface_get_height(plain.surface));
            transformPixels(plain.surface, found->surface, key.color);
        }
    }
    const Entry& e = *found;

    const Matrix pixelsToDevice = Matrix::translation(e.x0, e.y0).then(Matrix::scaling(1 / scale, 1 / scale)).then(m);
    cairo_t* cr = dc.cr;
    cairo_save(cr);
    const bool whole = pixelsToDevice.a == 1 && pixelsToDevice.b == 0 && pixelsToDevice.c == 0 &&
                       pixelsToDevice.d == 1 && pixelsToDevice.tx == std::round(pixelsToDevice.tx) &&
                       pixelsToDevice.ty == std::round(pixelsToDevice.ty);
    const cairo_matrix_t cm{pixelsToDevice.a, pixelsToDevice.b, pixelsToDevice.c,
                            pixelsToDevice.d, pixelsToDevice.tx, pixelsToDevice.ty};
    cairo_set_matrix(cr, &cm);
    cairo_set_source_surface(cr, e.surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), whole || !dc.smoothing ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    alpha >= 1 ? cairo_paint(cr) : cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    if (entries_.size() > kMaxEntries) forgetOldest();
    return true;
}

}  // namespace rt
