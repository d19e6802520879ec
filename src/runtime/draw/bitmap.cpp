/*
 * Keeps images as premultiplied 32-bit cairo surfaces and paints them as display objects. Colours
 * passed in and out are not premultiplied, so pixel reads and writes convert at that border, while
 * copies between images move the stored words as they are. Code that touches pixel memory directly
 * first flushes the surface, then marks it dirty after writing. Changes to an image also raise its
 * version, by which a Bitmap sees that its stored tint is out of date. When painting, a plain
 * alpha is handed to cairo, and other colour changes go through that tinted copy.
 */
#include "runtime/draw/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "runtime/draw/draw_context.h"
#include "runtime/draw/render_pass.h"
#include "runtime/draw/renderer.h"
#include "runtime/scene/trace.h"

namespace rt {

namespace {

constexpr int kMaxSide = 16384;  // cairo's own limit for image surfaces

// Scales the colour channels by alpha, rounding to nearest through the +127. 0x80FF0000 becomes
// 0x80800000: (255 * 128 + 127) / 255 is 128.
uint32_t premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255) return argb;
    auto ch = [&](int shift) { return ((((argb >> shift) & 0xFF) * a + 127) / 255) << shift; };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}

// The reverse of premultiply, also rounded: 0x80800000 gives (128 * 255 + 64) / 128 = 255, so
// 0x80FF0000 again. Low alphas lose colour detail on the way, so a round trip need not be exact.
// Alpha 0 has no colour left to recover and would divide by zero.
uint32_t unpremultiply(uint32_t px) {
    const uint32_t a = px >> 24;
    if (a == 255) return px;
    if (a == 0) return 0;
    auto ch = [&](int shift) { return std::min<uint32_t>((((px >> shift) & 0xFF) * 255 + a / 2) / a, 255) << shift; };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}

// A premultiplied colour painted over another, rounded as cairo composites.
uint32_t over(uint32_t top, uint32_t below) {
    const uint32_t keep = 255 - (top >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Adding 0x80 and then folding in the high byte divides by 255 with rounding, without a
        // division. Half-opaque white (128 in each channel) over opaque white keeps 127 of 255,
        // which gives 127, and 128 + 127 is 255 again.
        const uint32_t t = ((below >> shift) & 0xFF) * keep + 0x80;
        out |= std::min<uint32_t>(255, ((top >> shift) & 0xFF) + ((t + (t >> 8)) >> 8)) << shift;
    }
    return out;
}

// Reports and clamps instead of failing: -5 becomes 0 and 20000 becomes 16384.
int clampSide(int v, const char* what) {
    if (v >= 0 && v <= kMaxSide) return v;
    trace(std::string("bitmap ") + what + " out of range: " + std::to_string(v));
    return std::clamp(v, 0, kMaxSide);
}

// A rectangle in whole pixels, clipped to [0, w) x [0, h).
struct PixelRect {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Position and size are rounded separately, so a size doesn't change with the fraction of the
// position: x 0.6 with width 2.4 covers pixels 1 to 3, end excluded. The limit of 1e9 keeps the
// sum of two such values, at most 2e9, within an int. A negative size gives an empty rectangle.
PixelRect pixelRect(const Rect& r) {
    const auto whole = [](double v) { return static_cast<int>(std::clamp(std::round(v), -1e9, 1e9)); };
    const int x0 = whole(r.x), y0 = whole(r.y);
    return {x0, y0, x0 + whole(r.width), y0 + whole(r.height)};
}

PixelRect clipped(PixelRect r, int w, int h) {
    return {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, w), std::min(r.y1, h)};
}

}  // namespace

BitmapData::BitmapData(int w, int h, uint32_t argb) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, clampSide(w, "width"), clampSide(h, "height"));
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        trace(std::string("bitmap could not be made: ") + cairo_status_to_string(cairo_surface_status(surface_)));
        // cairo returns an error surface rather than null, and it still has to be released. The 0
        // x 0 image put in its place makes later pixel calls fall out at their bounds checks.
        cairo_surface_destroy(surface_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    }
    fillRect({0, 0, static_cast<double>(width()), static_cast<double>(height())}, argb);
}

// Takes over the caller's reference, which the destructor releases.
BitmapData::BitmapData(Adopt, cairo_surface_t* surface) : surface_(surface) {}

BitmapData::~BitmapData() { cairo_surface_destroy(surface_); }

std::shared_ptr<BitmapData> BitmapData::loadPng(const std::string& path) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    const cairo_status_t status = cairo_surface_status(png);
    if (status != CAIRO_STATUS_SUCCESS) {
        trace("PNG could not be loaded: " + path + " (" + cairo_status_to_string(status) + ")");
        cairo_surface_destroy(png);
        return nullptr;
    }
    if (cairo_image_surface_get_format(png) == CAIRO_FORMAT_ARGB32)
        return std::shared_ptr<BitmapData>(new BitmapData(Adopt{}, png));
    // Opaque PNGs load without an alpha channel: give them one, so every image reads the same way.
    auto out = std::make_shared<BitmapData>(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    cairo_t* cr = cairo_create(out->surface_);
    // SOURCE replaces the pixels of the new image instead of blending over what its constructor
    // filled in.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    cairo_surface_flush(out->surface_);
    return out;
}

int BitmapData::width() const { return cairo_image_surface_get_width(surface_); }
int BitmapData::height() const { return cairo_image_surface_get_height(surface_); }

// The stride is in bytes and may exceed width * 4, so rows are found by byte offset before the
// cast. Callers check bounds and flush first.
uint32_t* BitmapData::row(int y) const {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_) +
                                       static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_));
}

// For use after writing pixels directly: cairo may hold its own view of the surface, and the
// version tells tints to renew themselves.
void BitmapData::markDirty() {
    cairo_surface_mark_dirty(surface_);
    ++version_;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    // Outside the image a read gives transparent 0, and setPixel32 does nothing.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    cairo_surface_flush(surface_);
    return unpremultiply(row(y)[x]);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    cairo_surface_flush(surface_);
    row(y)[x] = premultiply(argb);
    cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
    ++version_;
}

// Replaces the covered pixels, alpha included, without blending. An area wholly outside leaves the
// image and its version untouched.
void BitmapData::fillRect(const Rect& r, uint32_t argb) {
    const PixelRect p = clipped(pixelRect(r), width(), height());
    if (p.empty()) return;
    cairo_surface_flush(surface_);
    const uint32_t px = premultiply(argb);
    for (int y = p.y0; y < p.y1; ++y) std::fill(row(y) + p.x0, row(y) + p.x1, px);
    markDirty();
}

// Copies stored pixels without blending, so transparent ones overwrite too. Parts outside the
// source are skipped and the rest keeps its offset: taking x -2..8 to 5 gives dx = 7 and fills
// 7..15 from source columns 0..8.
void BitmapData::copyPixels(const BitmapData& source, const Rect& sourceRect, Point dest) {
    const PixelRect wanted = pixelRect(sourceRect);
    const PixelRect at = pixelRect({dest.x, dest.y, 0, 0});
    // Keep the part that lies inside both images; `in` is that part in this image's pixels.
    const int dx = at.x0 - wanted.x0, dy = at.y0 - wanted.y0;
    const PixelRect have = clipped(wanted, source.width(), source.height());
    const PixelRect in = clipped({have.x0 + dx, have.y0 + dy, have.x1 + dx, have.y1 + dy}, width(), height());
    if (in.empty()) return;
    const int n = in.x1 - in.x0;
    cairo_surface_flush(source.surface_);
    cairo_surface_flush(surface_);
    // Copying within one image: read every row before writing any, whatever way they overlap.
    std::vector<uint32_t> rows;
    if (&source == this) {
        rows.reserve(static_cast<size_t>(n) * (in.y1 - in.y0));
        for (int y = in.y0; y < in.y1; ++y)
            rows.insert(rows.end(), source.row(y - dy) + in.x0 - dx, source.row(y - dy) + in.x1 - dx);
    }
    for (int y = in.y0; y < in.y1; ++y) {
        const uint32_t* src = rows.empty() ? source.row(y - dy) + in.x0 - dx
                                           : rows.data() + static_cast<size_t>(n) * (y - in.y0);
        std::memcpy(row(y) + in.x0, src, sizeof(uint32_t) * n);
    }
    markDirty();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& m, bool smoothing) {
    if (width() == 0 || height() == 0) return;
    // The colour under a point, of a layer cached as a bitmap, read straight from its last picture:
    // a sample in the game's update costs a few reads rather than a render.
    uint32_t picked = 0;
    // Falls through to a full render when no colour can be had from the cache. On success the
    // colour is blended over the pixel already there, as a render without clearing would do.
    if (width() == 1 && height() == 1 && source.cacheAsBitmap() && colourFromCache(source, m, 0, 0, picked)) {
        cairo_surface_flush(surface_);
        row(0)[0] = over(picked, row(0)[0]);
        cairo_surface_mark_dirty_rectangle(surface_, 0, 0, 1, 1);
        ++version_;
        return;
    }
    cairo_t* cr = cairo_create(surface_);
    RenderOptions options;
    options.clear = false;
    options.useCaches = false;  // a bitmap cache belongs to the object's look on screen
    // A sample of a few pixels (the colour under a point) reads what the screen last drew instead.
    constexpr int kSamplePixels = 16;
    // 4 x 4 pixels still counts as a sample, 5 x 4 doesn't.
    options.readCaches = width() * height() <= kSamplePixels;
    options.smoothing = smoothing;
    Renderer().render(source, cr, m, options);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    ++version_;
}

// --- Bitmap ---

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}

Bitmap::Tint::~Tint() {
    if (surface) cairo_surface_destroy(surface);
}

// A null image is allowed: the bitmap then has empty bounds, isn't hit and draws nothing.
void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    data_ = std::move(data);
    invalidate();
}

void Bitmap::setSmoothing(bool s) {
    if (s == smoothing_) return;
    smoothing_ = s;
    invalidate();
}

Rect Bitmap::contentBounds() const {
    if (!data_) return {};
    return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

bool Bitmap::hitContent(Point local, bool exact) const {
    if (!data_ || local.x < 0 || local.y < 0 || local.x >= data_->width() || local.y >= data_->height())
        return false;
    // The bounds check has ruled out negative values, so the cast rounds down to the pixel holding
    // the point. An exact hit needs a pixel that isn't fully transparent; otherwise the rectangle
    // is enough.
    return !exact || (data_->getPixel32(static_cast<int>(local.x), static_cast<int>(local.y)) >> 24) != 0;
}

// Both surfaces must be ARGB32, and `to` at least as large as `from`. The colour change works on
// plain channel values, so pixels are unpremultiplied before and premultiplied after it.
void transformPixels(cairo_surface_t* from, cairo_surface_t* to, const ColorTransform& color) {
    cairo_surface_flush(to);
    cairo_surface_flush(from);
    const auto rowOf = [](cairo_surface_t* s, int y) {
        return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                           static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s));
    };
    // Each channel's 256 values are turned once.
    std::array<std::array<uint32_t, 256>, 4> turned{};
    // Puts v into all four channels, transforms them together and keeps each result in its own
    // byte position, so the loop below just ORs four lookups. This relies on a channel's result
    // depending on that channel alone. Index 0 is blue, 3 is alpha.
    for (uint32_t v = 0; v < 256; ++v) {
        const uint32_t t = color.apply(v << 24 | v << 16 | v << 8 | v);
        for (int c = 0; c < 4; ++c) turned[static_cast<size_t>(c)][v] = t & (0xFFu << (8 * c));
    }
    const int w = cairo_image_surface_get_width(from), h = cairo_image_surface_get_height(from);
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = rowOf(from, y);
        uint32_t* dst = rowOf(to, y);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = unpremultiply(src[x]);
            dst[x] = premultiply(turned[0][p & 0xFF] | turned[1][(p >> 8) & 0xFF] | turned[2][(p >> 16) & 0xFF] |
                                 turned[3][p >> 24]);
        }
    }
    cairo_surface_mark_dirty(to);
}

// Keeps one tinted copy, reused while colour, image and version stay the same; drawing in two
// alternating colours would redo it each time. The surface is reused when the size fits. The
// caller must have checked data_, and gets a borrowed surface that it must not destroy.
cairo_surface_t* Bitmap::tinted(const ColorTransform& color) const {
    if (tint_.surface && tint_.color == color && tint_.source == data_.get() && tint_.version == data_->version())
        return tint_.surface;
    const int w = data_->width(), h = data_->height();
    if (!tint_.surface || cairo_image_surface_get_width(tint_.surface) != w ||
        cairo_image_surface_get_height(tint_.surface) != h) {
        if (tint_.surface) cairo_surface_destroy(tint_.surface);
        tint_.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    }
    transformPixels(data_->surface(), tint_.surface, color);
    tint_.color = color;
    tint_.source = data_.get();
    tint_.version = data_->version();
    return tint_.surface;
}

void Bitmap::drawContent(DrawContext& dc) const {
    if (!data_ || data_->width() == 0 || data_->height() == 0 || !mayShow(dc, contentBounds())) return;
    // Alpha alone is applied while painting; any other change of colour needs transformed pixels.
    // An alpha multiplier can stay out of those pixels unless an alpha offset comes after it.
    ColorTransform colour = dc.color;
    // Works on the local copy of the colour, so dc.color stays as it was for other objects.
    const double alpha = paintAlpha(colour);
    if (alpha <= 0) return;
    // Notes which image was painted and at what version. Fully transparent bitmaps have returned
    // by now and are not listed.
    if (dc.shown) dc.shown->push_back({data_, data_->version()});
    cairo_surface_t* pixels = colour.isIdentity() ? data_->surface() : tinted(colour);
    cairo_set_source_surface(dc.cr, pixels, 0, 0);
    // Smoothing needs the consent of both the bitmap and the render; if either is off, pixels keep
    // hard edges.
    cairo_pattern_set_filter(cairo_get_source(dc.cr),
                             smoothing_ && dc.smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    alpha >= 1 ? cairo_paint(dc.cr) : cairo_paint_with_alpha(dc.cr, alpha);
}

}  // namespace rt
