// Painting a layer cache's pixels onto the target: the main picture, the regions' pictures in
// their places with the moving pieces drawn between them, and, for a sample of the colour under a
// point, that one pixel's colour worked out from the pixels.
//
// Painting skips the empty ends of the pixels' rows, and copies rather than blends where the
// pixels are opaque over everything they cover (a sky), which also spares the backdrop under it.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/draw/layer_cache_parts.h"

namespace rt {

namespace {

bool isTranslation(const Matrix& m) {
    constexpr double eps = 1e-9;
    return std::abs(m.a - 1) < eps && std::abs(m.b) < eps && std::abs(m.c) < eps && std::abs(m.d - 1) < eps;
}

void setPixelsSource(cairo_t* cr, cairo_surface_t* s, const Matrix& pixelsToDevice, double x0, double y0) {
    if (isTranslation(pixelsToDevice)) {
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, s, std::round(pixelsToDevice.tx) + x0, std::round(pixelsToDevice.ty) + y0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    } else {
        const cairo_matrix_t cm{pixelsToDevice.a, pixelsToDevice.b, pixelsToDevice.c,
                                pixelsToDevice.d, pixelsToDevice.tx, pixelsToDevice.ty};
        cairo_set_matrix(cr, &cm);
        cairo_set_source_surface(cr, s, x0, y0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    }
}

void paintSource(cairo_t* cr, double alpha) { alpha >= 1 ? cairo_paint(cr) : cairo_paint_with_alpha(cr, alpha); }

// A region's rectangle on the device, in whole pixels inside its pictures (less one pixel for the
// filter), so that the main picture and the regions' pictures share every pixel exactly once.
bool regionOnDevice(const Cache& cache, const Cache::Region& r, const Matrix& pixelsToDevice, int& x, int& y, int& w,
                    int& h) {
    if (r.groups.empty()) return false;
    int px = 0, py = 0, pw = 0, ph = 0;
    regionPixels(cache, r, px, py, pw, ph);
    const bool exact = isTranslation(pixelsToDevice);
    const double inset = exact ? 0 : 1;
    const Rect dev = pixelsToDevice.applyToRect({px + inset, py + inset, pw - 2 * inset, ph - 2 * inset});
    const double rx = exact ? std::round(pixelsToDevice.tx) : 0, ry = exact ? std::round(pixelsToDevice.ty) : 0;
    if (exact) {
        x = px + static_cast<int>(rx);
        y = py + static_cast<int>(ry);
        w = pw;
        h = ph;
    } else {
        x = static_cast<int>(std::ceil(dev.x));
        y = static_cast<int>(std::ceil(dev.y));
        w = static_cast<int>(std::floor(dev.right())) - x;
        h = static_cast<int>(std::floor(dev.bottom())) - y;
    }
    return w > 0 && h > 0;
}

// The pixels of an ARGB32 picture, read one at a time (premultiplied; none outside them).
struct Texels {
    explicit Texels(cairo_surface_t* s)
        : data(cairo_image_surface_get_data(s)), stride(cairo_image_surface_get_stride(s)),
          w(cairo_image_surface_get_width(s)), h(cairo_image_surface_get_height(s)) {}
    uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x];
    }
    const unsigned char* data;
    int stride, w, h;
};

// Weights in 128ths, and each channel's sum cut down rather than rounded: as cairo's bilinear
// filter mixes the four pixels around a point, so that a read gives what painting shows.
uint32_t mixed(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t wx, uint32_t wy) {
    const uint32_t wtl = (128 - wx) * (128 - wy), wtr = wx * (128 - wy), wbl = (128 - wx) * wy, wbr = wx * wy;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto ch = [&](uint32_t v) { return (v >> shift) & 0xFF; };
        out |= ((ch(tl) * wtl + ch(tr) * wtr + ch(bl) * wbl + ch(br) * wbr) >> 14) << shift;
    }
    return out;
}

// The premultiplied colour painting the picture gives the device pixel (x, y): the nearest pixel
// at a whole-pixel offset, otherwise the four around the pixel's centre, found in the 65536ths of
// a pixel that cairo's filter works in.
uint32_t pictureAt(cairo_surface_t* s, const Matrix& pixelsToDevice, int x, int y) {
    // Squashed to nothing or sent nowhere, the picture covers no pixel.
    const double det = pixelsToDevice.determinant();
    if (det == 0 || !std::isfinite(det) || !std::isfinite(pixelsToDevice.tx) || !std::isfinite(pixelsToDevice.ty))
        return 0;
    const Texels texel(s);
    const auto whole = [](double v) { return static_cast<int>(std::clamp(std::round(v), -1e9, 1e9)); };
    if (isTranslation(pixelsToDevice)) return texel.at(x - whole(pixelsToDevice.tx), y - whole(pixelsToDevice.ty));
    const Point at = pixelsToDevice.inverted().apply({x + 0.5, y + 0.5});
    const auto fixed = [](double v) { return std::llround(std::clamp(v - 0.5, -1e9, 1e9) * 65536); };
    const long long u = fixed(at.x), v = fixed(at.y);
    const int x0 = static_cast<int>(u >> 16), y0 = static_cast<int>(v >> 16);
    const auto weight = [](long long f) { return static_cast<uint32_t>((f >> 9) & 0x7F); };
    return mixed(texel.at(x0, y0), texel.at(x0 + 1, y0), texel.at(x0, y0 + 1), texel.at(x0 + 1, y0 + 1), weight(u),
                 weight(v));
}

// Paints the one device pixel (x, y) with the picture's colour there, worked out here as painting
// the picture would sample it: a sample of the colour under a point costs a few reads instead of a
// composite.
void paintOnePixel(cairo_t* cr, cairo_surface_t* s, const Matrix& pixelsToDevice, int x, int y, double alpha) {
    const uint32_t c = pictureAt(s, pixelsToDevice, x, y);
    const double a = (c >> 24) / 255.0;
    if (!(a > 0)) return;
    const auto straight = [&](int shift) { return std::min(1.0, ((c >> shift) & 0xFF) / 255.0 / a); };
    cairo_save(cr);
    cairo_set_source_rgba(cr, straight(16), straight(8), straight(0), a);
    paintSource(cr, alpha);  // the clip holds that one pixel
    cairo_restore(cr);
}

// How a region in view is painted: from its own pictures, the first of them `from` (those below
// are hidden under it), or, when no picture above `from` holds anything, from the main picture
// with its moving pieces from `from` on drawn over it.
struct Spot {
    const Cache::Region* region;
    int x, y, w, h;
    size_t from;
    bool overMain;
};

Spot spotOf(const Cache::Region& r, int x, int y, int w, int h) {
    Spot s{&r, x, y, w, h, 0, false};
    // Also when the layer is faded: it fades as one picture, in which nothing shows through.
    for (size_t g = r.groups.size(); g-- > 0;)
        if (r.groups[g].opaque) {
            s.from = g;
            break;
        }
    s.overMain = std::all_of(r.groups.begin() + static_cast<std::ptrdiff_t>(s.from) + 1, r.groups.end(),
                             [](const Cache::Pixels& g) { return !g.surface; });
    return s;
}

}  // namespace

bool regionInView(const Rect& area, const Matrix& toDevice, const Rect& clip) {
    // Its pictures lie within a pixel of its area.
    return meet(toDevice.applyToRect(area), grown(clip, 2));
}

uint32_t cachedPixel(const Cache& cache, const Matrix& toDevice, int x, int y) {
    return pictureAt(cache.surface, cache.toPixels.inverted().then(toDevice), x, y);
}

void paint(const RenderPass& pass, const Cache& cache, const Matrix& toDevice, const ColorTransform& color,
           double alpha) {
    const Matrix pixelsToDevice = cache.toPixels.inverted().then(toDevice);
    const double w = cairo_image_surface_get_width(cache.surface), h = cairo_image_surface_get_height(cache.surface);
    const Rect area = pixelsToDevice.applyToRect({0, 0, w, h});
    cairo_t* cr = pass.cr;
    std::vector<Spot> spots;
    std::vector<const Cache::Region*> loose;  // out of the cached area: drawn where they are
    bool cut = false;  // some region is painted from its own pictures instead of the main one
    for (const Cache::Region& r : cache.regions) {
        if (!regionInView(r.area, toDevice, pass.clip)) continue;
        int x = 0, y = 0, sw = 0, sh = 0;
        if (!regionOnDevice(cache, r, pixelsToDevice, x, y, sw, sh)) {
            loose.push_back(&r);
            continue;
        }
        if (x > pass.clip.right() || x + sw < pass.clip.x || y > pass.clip.bottom() || y + sh < pass.clip.y) continue;
        spots.push_back(spotOf(r, x, y, sw, sh));
        cut = cut || !spots.back().overMain;
    }
    if (pass.readOnly && spots.empty() && loose.empty() && pass.clip.width <= 1 && pass.clip.height <= 1) {
        if (meet(area, pass.clip))
            paintOnePixel(cr, cache.surface, pixelsToDevice, static_cast<int>(std::floor(pass.clip.x)),
                          static_cast<int>(std::floor(pass.clip.y)), alpha);
        return;
    }
    // At a whole-pixel offset, where the opaque part of the pixels covers all they paint, they are
    // copied rather than blended; where it covers the whole picture, the backdrop is not needed.
    bool copy = false;
    Rect copyArea;
    if (alpha >= 1 && !cut && isTranslation(pixelsToDevice) && cache.opaqueX1 > cache.opaqueX0) {
        const double dx = std::round(pixelsToDevice.tx), dy = std::round(pixelsToDevice.ty);
        const Rect opaque{cache.opaqueX0 + dx, cache.opaqueY0 + dy, static_cast<double>(cache.opaqueX1 - cache.opaqueX0),
                          static_cast<double>(cache.opaqueY1 - cache.opaqueY0)};
        const Rect painted = intersectionOf(area, pass.clip);
        const Rect target = pass.backdrop && pass.backdrop->pending ? pass.clip : painted;
        copyArea = {std::floor(target.x), std::floor(target.y), std::ceil(target.right()) - std::floor(target.x),
                    std::ceil(target.bottom()) - std::floor(target.y)};
        copy = holds(opaque, copyArea);
        if (copy && pass.backdrop) pass.backdrop->pending = false;
    }
    pass.layBackdrop();
    if (meet(area, pass.clip)) {
        cairo_save(cr);
        if (copy) {
            // A copy replaces everything under its clip: only where the pixels are.
            cairo_identity_matrix(cr);
            cairo_rectangle(cr, copyArea.x, copyArea.y, copyArea.width, copyArea.height);
            cairo_clip(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        }
        if (!copy && !cache.shownAll) {
            // Only where the pixels hold anything (with a pixel more for the filter's reach).
            cairo_identity_matrix(cr);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            const bool exact = isTranslation(pixelsToDevice);
            for (const Cache::Span& sp : cache.shown) {
                const Rect px{static_cast<double>(sp.x0), static_cast<double>(sp.y0), static_cast<double>(sp.x1 - sp.x0),
                              static_cast<double>(sp.y1 - sp.y0)};
                const Rect dev = exact ? Rect{px.x + std::round(pixelsToDevice.tx), px.y + std::round(pixelsToDevice.ty),
                                              px.width, px.height}
                                       : grown(pixelsToDevice.applyToRect(px), 1);
                const double x0 = std::floor(dev.x), y0 = std::floor(dev.y);
                cairo_rectangle(cr, x0, y0, std::ceil(dev.right()) - x0, std::ceil(dev.bottom()) - y0);
            }
            cairo_clip(cr);
        }
        if (cut) {
            // Everywhere but the regions painted from their own pictures.
            cairo_identity_matrix(cr);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            const Rect c = intersectionOf(area, pass.clip);
            cairo_rectangle(cr, std::floor(c.x), std::floor(c.y), std::ceil(c.right()) - std::floor(c.x),
                            std::ceil(c.bottom()) - std::floor(c.y));
            for (const Spot& s : spots)
                if (!s.overMain) cairo_rectangle(cr, s.x, s.y, s.w, s.h);
            cairo_clip(cr);
        }
        setPixelsSource(cr, cache.surface, pixelsToDevice, 0, 0);
        paintSource(cr, alpha);
        cairo_restore(cr);
    }
    for (const Cache::Region* r : loose)
        for (const size_t i : r->moving) drawPiece(pass, cache.pieces[i], toDevice, color);
    for (const Spot& spot : spots) {
        const Cache::Region& r = *spot.region;
        for (size_t g = spot.from; g < r.groups.size(); ++g) {
            const Cache::Pixels& group = r.groups[g];
            if (!spot.overMain && group.surface) {
                // Within the region, where the picture reaches (with a pixel more for the filter).
                const Rect px{static_cast<double>(group.x), static_cast<double>(group.y),
                              static_cast<double>(cairo_image_surface_get_width(group.surface)),
                              static_cast<double>(cairo_image_surface_get_height(group.surface))};
                const Rect dev = isTranslation(pixelsToDevice)
                                     ? Rect{px.x + std::round(pixelsToDevice.tx), px.y + std::round(pixelsToDevice.ty),
                                            px.width, px.height}
                                     : grown(pixelsToDevice.applyToRect(px), 1);
                const double x0 = std::max<double>(spot.x, std::floor(dev.x)), y0 = std::max<double>(spot.y, std::floor(dev.y));
                const double x1 = std::min<double>(spot.x + spot.w, std::ceil(dev.right()));
                const double y1 = std::min<double>(spot.y + spot.h, std::ceil(dev.bottom()));
                if (x1 > x0 && y1 > y0) {
                    cairo_save(cr);
                    cairo_identity_matrix(cr);
                    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
                    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
                    cairo_clip(cr);
                    setPixelsSource(cr, group.surface, pixelsToDevice, group.x, group.y);
                    paintSource(cr, alpha);
                    cairo_restore(cr);
                }
            }
            if (g < r.moving.size()) drawPiece(pass, cache.pieces[r.moving[g]], toDevice, color);
        }
    }
}

}  // namespace rt
