#include "runtime/draw/picture_blit.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace rt {

namespace {

// Sample positions in 16.16 fixed point with 7-bit bilinear weights, as cairo's image backend
// samples, so a picture painted here and one painted through cairo differ by a rounding at most.
constexpr int kFixedBits = 16;
constexpr int64_t kOne = int64_t{1} << kFixedBits;
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;

struct Pixels {
    uint32_t* data = nullptr;
    int stride = 0;  // in pixels
    int width = 0, height = 0;

    explicit Pixels(cairo_surface_t* s)
        : data(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s))),
          stride(cairo_image_surface_get_stride(s) / 4),
          width(cairo_image_surface_get_width(s)),
          height(cairo_image_surface_get_height(s)) {}
    uint32_t* row(int y) const { return data + static_cast<ptrdiff_t>(y) * stride; }
    uint32_t at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? row(y)[x] : 0; }
};

bool isArgbImage(cairo_surface_t* s) {
    return s && cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE &&
           cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32 && cairo_image_surface_get_data(s);
}

bool whole(double v) { return v == std::round(v) && std::abs(v) < 1 << 30; }

// Pixels k of a row, first to last.
struct Span {
    int first = 0, last = -1;
};

// Where along a row of device pixels one picture coordinate, which starts somewhere and moves a
// step each pixel, stays within [lo, hi], give or take a thousandth of a pixel (the pixels walked
// test their taps one by one).
struct Reach {
    double lo, hi;
    double perStep;  // 1 / step, 0 when the coordinate holds still along the row

    Reach(double lo, double hi, double step)
        : lo(lo - kSlack), hi(hi + kSlack), perStep(std::abs(step) < 1e-9 ? 0 : 1 / step) {}

    Span along(double start, int n) const {
        if (perStep == 0) return start >= lo && start <= hi ? Span{0, n - 1} : Span{};
        double a = (lo - start) * perStep, b = (hi - start) * perStep;
        if (perStep < 0) std::swap(a, b);
        a = std::clamp(a, 0.0, static_cast<double>(n));
        b = std::clamp(b, -1.0, n - 1.0);
        int first = static_cast<int>(a), last = static_cast<int>(b);
        if (first < a) ++first;  // rounded up
        if (last > b) --last;    // rounded down
        return {first, last};
    }

private:
    static constexpr double kSlack = 1e-3;
};

Span meet(const Span& a, const Span& b) { return {std::max(a.first, b.first), std::min(a.last, b.last)}; }

// Whether the picture's outermost pixels all hold nothing (and it has pixels inside them).
bool emptyEdge(const Pixels& p) {
    if (p.width < 3 || p.height < 3) return false;
    uint32_t any = 0;
    for (int x = 0; x < p.width; ++x) any |= p.row(0)[x] | p.row(p.height - 1)[x];
    for (int y = 1; y < p.height - 1; ++y) any |= p.row(y)[0] | p.row(y)[p.width - 1];
    return any == 0;
}

int64_t fixed(double v) { return static_cast<int64_t>(std::llround(v * static_cast<double>(kOne))); }

// --- pixels, as four 16-bit lanes (blue, green, red, alpha) in the low half of a register ---

__m128i widen(uint32_t p) { return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128()); }
uint32_t narrow(__m128i v) { return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v))); }

// x / 255 rounded, in every lane up to 255 * 255.
__m128i div255(__m128i x) { return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257)); }

// The weights for each of the kWeightOne distances, ready in registers: down, the top row's and
// the bottom row's in every lane; across, (left, right) in every 32-bit lane.
struct Weights {
    __m128i down[kWeightOne][2];
    __m128i across[kWeightOne];
    Weights() {
        for (int w = 0; w < kWeightOne; ++w) {
            down[w][0] = _mm_set1_epi16(static_cast<short>(kWeightOne - w));
            down[w][1] = _mm_set1_epi16(static_cast<short>(w));
            across[w] = _mm_set1_epi32((w << 16) | (kWeightOne - w));
        }
    }
};
const Weights kWeights;

// The colour between four neighbouring pixels, `wx` and `wy` (of kWeightOne) of the way from the
// left and the top ones; `top` and `bottom` hold two pixels side by side, left in the low half.
__m128i bilinear(uint64_t top, uint64_t bottom, int wx, int wy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    // Down first (each lane stays under 2^15), then across in 32 bits.
    const __m128i column =
        _mm_add_epi16(_mm_mullo_epi16(t, kWeights.down[wy][0]), _mm_mullo_epi16(b, kWeights.down[wy][1]));
    const __m128i sides = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    __m128i sum = _mm_madd_epi16(sides, kWeights.across[wx]);
    sum = _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << (2 * kWeightBits - 1))), 2 * kWeightBits);
    return _mm_packs_epi32(sum, sum);
}

void over(uint32_t& d, __m128i s) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(s, 0xFF));
    d = narrow(_mm_add_epi16(s, div255(_mm_mullo_epi16(widen(d), keep))));
}

// How a sampled picture pixel is turned before it goes over the target.
struct Plain {
    __m128i operator()(__m128i s) const { return s; }
};
struct Faded {
    __m128i alpha;  // 0..255 in every lane
    __m128i operator()(__m128i s) const { return div255(_mm_mullo_epi16(s, alpha)); }
};
struct Tinted {
    __m128 multiplier, offset, fade;  // blue, green, red, alpha; offsets in units of alpha
    __m128i operator()(__m128i s) const {
        const __m128 c = _mm_cvtepi32_ps(_mm_unpacklo_epi16(s, _mm_setzero_si128()));
        const __m128 a = _mm_shuffle_ps(c, c, 0xFF);
        __m128 t = _mm_add_ps(_mm_mul_ps(c, multiplier), _mm_mul_ps(a, offset));
        t = _mm_mul_ps(_mm_min_ps(_mm_max_ps(t, _mm_setzero_ps()), a), fade);
        const __m128i i = _mm_cvtps_epi32(t);
        return _mm_packs_epi32(i, i);
    }
};

// One row of device pixels, the first sampled at (u, v) in the picture's pixels (in fixed point)
// and each next one (du, dv) further; `span` holds every pixel of the row the picture can reach.
template <class Shade>
void bilinearRow(const Pixels& from, uint32_t* out, Span span, int64_t u, int64_t v, int64_t du, int64_t dv,
                 const Shade& shade) {
    // Taps sit half a pixel before the sample.
    int64_t pu = u - kOne / 2 + span.first * du, pv = v - kOne / 2 + span.first * dv;
    for (int k = span.first; k <= span.last; ++k, pu += du, pv += dv) {
        const int x = static_cast<int>(pu >> kFixedBits), y = static_cast<int>(pv >> kFixedBits);
        uint64_t top, bottom;
        if (static_cast<unsigned>(x) < static_cast<unsigned>(from.width - 1) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(from.height - 1)) {
            const uint32_t* p = from.row(y) + x;
            std::memcpy(&top, p, sizeof top);
            std::memcpy(&bottom, p + from.stride, sizeof bottom);
        } else {
            top = from.at(x, y) | uint64_t{from.at(x + 1, y)} << 32;
            bottom = from.at(x, y + 1) | uint64_t{from.at(x + 1, y + 1)} << 32;
        }
        if ((top | bottom) == 0) continue;
        const int wx = static_cast<int>((pu >> (kFixedBits - kWeightBits)) & (kWeightOne - 1));
        const int wy = static_cast<int>((pv >> (kFixedBits - kWeightBits)) & (kWeightOne - 1));
        over(out[k], shade(bilinear(top, bottom, wx, wy)));
    }
}

template <class Shade>
void nearestRow(const Pixels& from, uint32_t* out, Span span, int64_t u, int64_t v, int64_t du, int64_t dv,
                const Shade& shade) {
    // A sample on a pixel edge takes the pixel before it.
    int64_t pu = u - 1 + span.first * du, pv = v - 1 + span.first * dv;
    for (int k = span.first; k <= span.last; ++k, pu += du, pv += dv) {
        const uint32_t s = from.at(static_cast<int>(pu >> kFixedBits), static_cast<int>(pv >> kFixedBits));
        if (s != 0) over(out[k], shade(widen(s)));
    }
}

struct Walk {
    const Pixels& from;
    const Pixels& into;
    int x0, x1, y0, y1;  // device pixels
    int ox, oy;          // device pixels to the target's
    Matrix deviceToPicture;
    bool smooth;
    double inset;  // picture pixels along each edge that hold nothing

    template <class Shade>
    void run(const Shade& shade) const {
        const int n = x1 - x0;
        // Where samples take colour: within half a pixel of what the picture shows when filtered
        // (a tap inside), within it otherwise.
        const double reach = (smooth ? 0.5 : 0) - inset;
        const Point step = deviceToPicture.applyDelta({1, 0}), down = deviceToPicture.applyDelta({0, 1});
        const Reach across(-reach, from.width + reach, step.x), upDown(-reach, from.height + reach, step.y);
        const int64_t du = fixed(step.x), dv = fixed(step.y), rowU = fixed(down.x), rowV = fixed(down.y);
        const Point first = deviceToPicture.apply({x0 + 0.5, y0 + 0.5});
        int64_t u = fixed(first.x), v = fixed(first.y);
        for (int y = y0; y < y1; ++y, u += rowU, v += rowV) {
            const double fu = static_cast<double>(u) / kOne, fv = static_cast<double>(v) / kOne;
            const Span span = meet(across.along(fu, n), upDown.along(fv, n));
            if (span.first > span.last) continue;
            uint32_t* out = into.row(y + oy) + x0 + ox;
            if (smooth) {
                bilinearRow(from, out, span, u, v, du, dv, shade);
            } else {
                nearestRow(from, out, span, u, v, du, dv, shade);
            }
        }
    }
};

}  // namespace

PictureTarget::PictureTarget(cairo_t* cr) {
    if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;  // cairo draws nothing more either
    surface_ = cairo_get_group_target(cr);
    if (!isArgbImage(surface_) || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return;
    double scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
    cairo_surface_get_device_scale(surface_, &scaleX, &scaleY);
    cairo_surface_get_device_offset(surface_, &offsetX, &offsetY);
    if (scaleX != 1 || scaleY != 1 || !whole(offsetX) || !whole(offsetY)) return;
    offsetX_ = static_cast<int>(offsetX);
    offsetY_ = static_cast<int>(offsetY);
    // The clip in device space (cairo gives it in user space), met with the surface's pixels.
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_set_matrix(cr, &saved);
    if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 0) {
        usable_ = true;  // everything is clipped away: nothing is painted
    } else if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1) {
        const cairo_rectangle_t& r = list->rectangles[0];
        usable_ = whole(r.x) && whole(r.y) && whole(r.x + r.width) && whole(r.y + r.height);
        if (usable_) {
            clipX0_ = std::max(static_cast<int>(r.x), -offsetX_);
            clipY0_ = std::max(static_cast<int>(r.y), -offsetY_);
            clipX1_ = std::min(static_cast<int>(r.x + r.width), cairo_image_surface_get_width(surface_) - offsetX_);
            clipY1_ = std::min(static_cast<int>(r.y + r.height), cairo_image_surface_get_height(surface_) - offsetY_);
        }
    }
    cairo_rectangle_list_destroy(list);
}

void PictureTarget::paint(cairo_surface_t* picture, const Matrix& pictureToDevice, const ColorTransform& color,
                          bool smooth) const {
    const double det = pictureToDevice.determinant();
    if (!usable_ || !isArgbImage(picture) || color.alphaOffset != 0 || det == 0 || !std::isfinite(det)) return;
    const Matrix deviceToPicture = pictureToDevice.inverted();
    // A picture shrunk a millionfold covers nothing, and its steps would overflow the fixed point.
    constexpr double kMostStep = 1 << 20;
    if (std::max({std::abs(deviceToPicture.a), std::abs(deviceToPicture.b), std::abs(deviceToPicture.c),
                  std::abs(deviceToPicture.d)}) > kMostStep)
        return;
    const Pixels from(picture);
    // Pictures are usually kept with one empty pixel around what they show: no sample near the
    // edge needs walking then.
    const double inset = emptyEdge(from) ? 1 : 0;
    const Rect reach =
        pictureToDevice.applyToRect({inset - 1, inset - 1, from.width + 2 - 2 * inset, from.height + 2 - 2 * inset});
    if (!(std::abs(reach.x) < 1e8 && std::abs(reach.y) < 1e8 && reach.width < 1e8 && reach.height < 1e8)) return;
    const int x0 = std::max(clipX0_, static_cast<int>(std::floor(reach.x)));
    const int y0 = std::max(clipY0_, static_cast<int>(std::floor(reach.y)));
    const int x1 = std::min(clipX1_, static_cast<int>(std::ceil(reach.right())));
    const int y1 = std::min(clipY1_, static_cast<int>(std::ceil(reach.bottom())));
    const double fade = std::clamp(color.alphaMultiplier, 0.0, 1.0);
    // cairo keeps an alpha in 16 bits and composites with its top 8.
    const int alpha = static_cast<int>(static_cast<uint32_t>(fade * 65535 + 0.5) >> 8);
    if (x1 <= x0 || y1 <= y0 || alpha == 0 || from.width == 0 || from.height == 0) return;

    cairo_surface_flush(surface_);
    cairo_surface_flush(picture);
    const Pixels into(surface_);
    // The target is far larger than the caches and a picture touches a line or two of it on each
    // of its rows: ask for all of them at once instead of waiting for each in turn.
    for (int y = y0; y < y1; ++y) {
        const uint32_t* row = into.row(y + offsetY_) + offsetX_;
        for (int x = x0; x < x1; x += 16) __builtin_prefetch(row + x, 1);
        __builtin_prefetch(row + x1 - 1, 1);
    }
    const Walk walk{from, into, x0, x1, y0, y1, offsetX_, offsetY_, deviceToPicture, smooth, inset};
    ColorTransform tint = color;
    tint.alphaMultiplier = 1;
    if (!tint.isIdentity()) {
        const auto f = [](double v) { return static_cast<float>(v); };
        walk.run(Tinted{_mm_setr_ps(f(color.blueMultiplier), f(color.greenMultiplier), f(color.redMultiplier), 1),
                        _mm_setr_ps(f(color.blueOffset / 255), f(color.greenOffset / 255), f(color.redOffset / 255), 0),
                        _mm_set1_ps(f(alpha / 255.0))});
    } else if (alpha < 255) {
        walk.run(Faded{_mm_set1_epi16(static_cast<short>(alpha))});
    } else {
        walk.run(Plain{});
    }
    cairo_surface_mark_dirty_rectangle(surface_, x0, y0, x1 - x0, y1 - y0);
}

}  // namespace rt
