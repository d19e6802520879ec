/*
 * Helpers shared by drawing code: paintAlpha() splits off the alpha that painting can apply, and
 * the rest is rectangle arithmetic for working out which content can show.
 */
#include "runtime/draw/draw_context.h"

#include <algorithm>

namespace rt {

double paintAlpha(ColorTransform& baked) {
    if (baked.alphaOffset != 0) return 1;
    const double alpha = baked.alphaMultiplier;
    baked.alphaMultiplier = 1;
    return alpha;
}

Rect intersectionOf(const Rect& a, const Rect& b) {
    const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    // Spans 0..10 and 20..30 give l = 20 and 10 - 20 = -10, which the clamp makes width 0.
    return {l, t, std::max(0.0, std::min(a.right(), b.right()) - l), std::max(0.0, std::min(a.bottom(), b.bottom()) - t)};
}

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

bool mayShow(const DrawContext& dc, const Rect& local, double margin) {
    const Rect r = dc.toDevice.applyToRect(local);
    return r.x - margin <= dc.clip.right() && r.right() + margin >= dc.clip.x &&
           r.y - margin <= dc.clip.bottom() && r.bottom() + margin >= dc.clip.y;
}

}  // namespace rt
