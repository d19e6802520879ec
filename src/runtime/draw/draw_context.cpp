#include "runtime/draw/draw_context.h"

namespace rt {

bool mayShow(const DrawContext& dc, const Rect& local, double margin) {
    const Rect r = dc.toDevice.applyToRect(local);
    return r.x - margin <= dc.clip.right() && r.right() + margin >= dc.clip.x &&
           r.y - margin <= dc.clip.bottom() && r.bottom() + margin >= dc.clip.y;
}

}  // namespace rt
