#include "runtime/draw/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "runtime/draw/bitmap.h"
#include "runtime/draw/picture_blit.h"
#include "runtime/draw/vector_painter.h"

namespace rt {

namespace {

// Larger art is drawn from its curves. A floor's bodies of art are this large on screen when zoomed
// in, and a new hole draws each of them several times into its floors' caches: from curves, they
// were a third of that frame.
constexpr double kMaxPicturePixels = 384.0 * 384.0;
constexpr size_t kMaxEntries = 4096;
// Pictures held, in pixels (4 bytes each): a large symbol in many tints must not fill the memory.
constexpr size_t kMaxHeldPixels = size_t{32} << 20;
// Baked colours are rounded to these steps: at most two and a half channel steps off.
constexpr double kMultiplierStep = 1.0 / 64, kOffsetStep = 1;
constexpr double kPad = 2;  // antialiased edges
constexpr double kStepsPerOctave = 4;
constexpr double kDirectPixels = 48.0 * 48.0;  // upright art this small on screen is painted directly

bool keepsScreenWidth(const VectorShape& art) {
    return std::any_of(art.paths.begin(), art.paths.end(),
                       [](const ShapePath& p) { return p.stroke && (!p.stroke->scales || p.stroke->width <= 0); });
}

size_t mix(size_t seed, double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return seed ^ (std::hash<uint64_t>{}(bits) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

size_t pixelsOf(cairo_surface_t* surface) {
    return static_cast<size_t>(cairo_image_surface_get_width(surface)) *
           static_cast<size_t>(cairo_image_surface_get_height(surface));
}

// A picture keeps one transparent pixel around what it shows and no more: every pixel painted
// costs, and the edges that antialiasing leaves empty are most of a small picture.
void trim(cairo_surface_t*& surface, double& x0, double& y0) {
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || !cairo_image_surface_get_data(surface)) return;
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        uint32_t any = 0;
        for (int x = 0; x < w; ++x) any |= row[x];
        if (any == 0) continue;
        top = std::min(top, y);
        bottom = y;
        int x = 0;
        while (x < left && row[x] == 0) ++x;
        left = std::min(left, x);
        x = w - 1;
        while (x > right && row[x] == 0) --x;
        right = std::max(right, x);
    }
    if (right < 0) left = right = top = bottom = 0;  // nothing shows: one pixel stands for it
    left = std::max(left - 1, 0), top = std::max(top - 1, 0);
    right = std::min(right + 1, w - 1), bottom = std::min(bottom + 1, h - 1);
    if (left == 0 && top == 0 && right == w - 1 && bottom == h - 1) return;
    cairo_surface_t* kept = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left + 1, bottom - top + 1);
    unsigned char* into = cairo_image_surface_get_data(kept);
    if (!into) {  // no memory for it: the untrimmed picture serves as well
        cairo_surface_destroy(kept);
        return;
    }
    const int keptStride = cairo_image_surface_get_stride(kept);
    for (int y = top; y <= bottom; ++y)
        std::memcpy(into + (y - top) * keptStride, data + y * stride + left * 4,
                    static_cast<size_t>(right - left + 1) * 4);
    cairo_surface_mark_dirty(kept);
    cairo_surface_destroy(surface);
    surface = kept;
    x0 += left;
    y0 += top;
}

// The scale step a picture is made at for art shown through `m`, and that scale; false when
// nothing of it shows.
bool stepFor(const Matrix& m, int& step, double& scale) {
    const double shown = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    if (!(shown > 0) || !std::isfinite(shown)) return false;
    step = static_cast<int>(std::ceil(std::log2(shown) * kStepsPerOctave - 1e-9));
    scale = std::exp2(step / kStepsPerOctave);
    return true;
}

bool pictureFits(const Rect& artBounds, double scale) {
    return (artBounds.width * scale + 2 * kPad) * (artBounds.height * scale + 2 * kPad) <= kMaxPicturePixels;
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

void SpriteCache::drop(Entry& e) {
    if (!e.surface) return;
    held_ -= pixelsOf(e.surface);
    cairo_surface_destroy(e.surface);
    e.surface = nullptr;
}

void SpriteCache::keep(Entry& e) { held_ += pixelsOf(e.surface); }

void SpriteCache::forgetOldest() {
    std::vector<uint64_t> uses;
    uses.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) uses.push_back(entry.lastUse);
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2), uses.end());
    const uint64_t median = uses[uses.size() / 2];
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUse <= median) {
            drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

SpriteCache::Entry& SpriteCache::entryFor(const Key& key, const std::shared_ptr<const VectorShape>& art) {
    Entry& e = entries_[key];
    if (e.art.lock() != art) {  // new, or another symbol now lives where a freed one was
        drop(e);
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
    trim(e.surface, e.x0, e.y0);
    keep(e);
}

SpriteCache::Entry* SpriteCache::pictured(const Key& key, const std::shared_ptr<const VectorShape>& art,
                                          const Rect& artBounds, double scale, bool smoothing) {
    Entry* found = &entryFor(key, art);
    if (found->surface) return found;
    // Art already pictured in another look is worth a picture at once.
    int& asked = asked_[art.get()];
    if (++asked < 2 || keepsScreenWidth(*art)) return nullptr;
    if (key.color.isIdentity() || key.color.alphaOffset != 0) {
        drawPicture(*found, *art, artBounds, scale, key.color, smoothing);
        return found;
    }
    // A tint is made from the picture in plain colours pixel by pixel, which costs far less than
    // drawing the curves again. The colours it turns are those the curves would draw, mixed where
    // they meet.
    Entry& plain = entryFor({art.get(), key.step, {}}, art);
    if (!plain.surface) drawPicture(plain, *art, artBounds, scale, {}, smoothing);
    found->x0 = plain.x0;
    found->y0 = plain.y0;
    found->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(plain.surface),
                                                cairo_image_surface_get_height(plain.surface));
    transformPixels(plain.surface, found->surface, key.color);
    keep(*found);
    return found;
}

bool SpriteCache::mayPicture(const Rect& artBounds, const Matrix& toDevice) {
    int step = 0;
    double scale = 0;
    return !artBounds.isEmpty() && stepFor(toDevice, step, scale) && pictureFits(artBounds, scale);
}

bool SpriteCache::paint(const std::shared_ptr<const VectorShape>& art, const Rect& artBounds, const DrawContext& dc) {
    const Matrix& m = dc.toDevice;
    int step = 0;
    double scale = 0;
    if (artBounds.isEmpty() || !stepFor(m, step, scale) || !pictureFits(artBounds, scale)) return false;

    ColorTransform baked = dc.color;
    const double alpha = paintAlpha(baked);
    if (alpha <= 0) return true;
    if (!mayShow(dc, artBounds, kPad)) return true;
    const auto pixelsToDevice = [&](const Entry& e) {
        return Matrix::translation(e.x0, e.y0).then(Matrix::scaling(1 / scale, 1 / scale)).then(m);
    };
    // A picture at a whole-pixel offset and its own scale is copied pixel for pixel.
    const auto smooth = [&](const Matrix& p) {
        const bool whole = p.a == 1 && p.b == 0 && p.c == 0 && p.d == 1 && p.tx == std::round(p.tx) &&
                           p.ty == std::round(p.ty);
        return dc.smoothing && !whole;
    };

    // Into the target's own pixels, every tint painted from the one plain picture: for a tint
    // (no picture to make for it), a turn (cairo's filter takes its slowest path), or art small
    // enough that setting up cairo's paint costs more than the pixels. A large picture upright
    // and untinted is painted fastest by cairo itself.
    ColorTransform tint = dc.color;
    tint.alphaMultiplier = 1;
    const bool direct = !tint.isIdentity() || m.b != 0 || m.c != 0 ||
                        artBounds.width * artBounds.height * std::abs(m.determinant()) <= kDirectPixels;
    if (const PictureTarget target(direct ? dc.cr : nullptr); target.usable() && dc.color.alphaOffset == 0) {
        const Entry* plain = pictured({art.get(), step, {}}, art, artBounds, scale, dc.smoothing);
        if (plain) {
            const Matrix toDevice = pixelsToDevice(*plain);
            target.paint(plain->surface, toDevice, dc.color, smooth(toDevice));
        }
        if (entries_.size() > kMaxEntries || held_ > kMaxHeldPixels) forgetOldest();
        return plain != nullptr;
    }

    // Through cairo, which takes only an alpha while painting: the tint goes into a picture of its
    // own. Tints vary smoothly (a random amount for each particle, a colour that cycles): looks
    // within a few steps of a channel share one picture.
    Key key{art.get(), step, baked};
    const auto snap = [](double& v, double step) { v = std::round(v / step) * step; };
    for (double* mu : {&key.color.redMultiplier, &key.color.greenMultiplier, &key.color.blueMultiplier,
                       &key.color.alphaMultiplier})
        snap(*mu, kMultiplierStep);
    for (double* o : {&key.color.redOffset, &key.color.greenOffset, &key.color.blueOffset, &key.color.alphaOffset})
        snap(*o, kOffsetStep);
    const Entry* e = pictured(key, art, artBounds, scale, dc.smoothing);
    if (e) {
        const Matrix toDevice = pixelsToDevice(*e);
        cairo_t* cr = dc.cr;
        cairo_save(cr);
        const cairo_matrix_t cm{toDevice.a, toDevice.b, toDevice.c, toDevice.d, toDevice.tx, toDevice.ty};
        cairo_set_matrix(cr, &cm);
        cairo_set_source_surface(cr, e->surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), smooth(toDevice) ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        alpha >= 1 ? cairo_paint(cr) : cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    if (entries_.size() > kMaxEntries || held_ > kMaxHeldPixels) forgetOldest();
    return e != nullptr;
}

}  // namespace rt
